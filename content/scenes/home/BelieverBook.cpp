/*
 * Builds the believer book panel under the hub's interface root and connects its parts by
 * reference. The panel root carries the BelieverUI component, its canvas group and its animator,
 * while a page below it holds four rows of entries, the back button and the hidden detail card.
 * Row and entry references are appended in building order, so their lists run from top to bottom
 * and from left to right. The finished book is stored on the hub and, when there is one, on the
 * home interface manager.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/scenes/home/PanelParts.h"
#include "content/templates/Widgets.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "home/temple/HomeManager.h"
#include "home/ui/BelieverDetailUI.h"
#include "home/ui/BelieverUI.h"
#include "home/ui/BelieverUIItem.h"
#include "home/ui/BelieverUIItemGroup.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace content {

namespace {
constexpr int Rows = 4;
constexpr float EntryWidth = 260;
constexpr float EntryHeight = 300;
constexpr float ColumnGap = 290;
constexpr float RowGap = 320;
// The last entry starts 1.1 s in and takes 0.2 s: the page takes input once it has landed.
constexpr double OpenLength = 1.3;

// The looping Idle state is the default and no transition out of it is set here, so the opening
// animation has to be played by name.
std::shared_ptr<AnimatorController> BookController() {
    auto controller = std::make_shared<AnimatorController>("BelieverUI");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", 1, true);
    // The event time equals the state's length, so it fires at the very end, 1.3 s after the state
    // starts at normal speed.
    layer.AddState(BelieverUI::OpenState, OpenLength).AddEvent(OpenLength, BelieverUI::EndOfAniEvent);
    layer.defaultState = "Idle";
    controller->Validate();
    return controller;
}

BelieverUIItem& BuildEntry(Transform& row, int column) {
    // Column 1 sits in the middle: columns 0, 1 and 2 land at x -290, 0 and 290. Entries are 260
    // wide, which leaves 30 between neighbours.
    GameObject& entry = SizedWidget("Entry" + std::to_string(column), &row, {EntryWidth, EntryHeight},
                                    {(static_cast<float>(column) - 1) * ColumnGap, 0});
    auto& item = entry.AddComponent<BelieverUIItem>();
    item.myRect = entry.transformAs<RectTransform>();
    PictureWidget("Frame", &entry.transform(), {EntryWidth, EntryHeight}, {0, 0}, "Sprite/UI/Book/Entry");
    // The icon has no picture yet, as the sprite depends on which believer the entry shows.
    item.believerIcon = &ImageWidget("Icon", entry.transform(), {200, 200}, {0, 30}, "");
    item.believerName = &LabelWidget("Name", &entry.transform(), {240, 50}, {0, -115}, 30);
    Image& mark = PictureWidget("NewMark", &entry.transform(), {50, 50}, {105, 125}, "Sprite/UI/Home/NewMark");
    mark.gameObject().SetActive(false);
    item.newObj = &mark.gameObject();
    return item;
}

void BuildRows(Transform& page, BelieverUI& book) {
    for (int r = 0; r < Rows; ++r) {
        // The rows' centres are at y 480, 160, -160 and -480, even about the page's middle. With
        // entries 300 high, 20 stays free between rows. Changing Rows or RowGap means adjusting
        // the 480 as well.
        GameObject& row = SizedWidget("Row" + std::to_string(r), &page, {900, EntryHeight},
                                      {0, 480 - static_cast<float>(r) * RowGap});
        auto& group = row.AddComponent<BelieverUIItemGroup>();
        for (int c = 0; c < BelieverUI::EntriesPerRow; ++c) {
            group.believerItems.emplace_back(&BuildEntry(row.transform(), c));
        }
        book.believerItemGroup.emplace_back(&group);
    }
}

void BuildDetailCard(Transform& page, BelieverUI& book) {
    Image& card = PictureWidget("DetailUI", &page, {820, 1000}, {0, 0}, "Sprite/UI/Book/Card", true);
    // Hidden until an entry is tapped; it takes its caption and button when first shown.
    card.gameObject().SetActive(false);
    auto& detail = card.gameObject().AddComponent<BelieverDetailUI>();
    Transform& at = card.transform();
    // The card and the book refer to each other: this is the way back, and the card is stored in
    // the book at the end.
    detail.believerUI = &book;
    detail.icon = &ImageWidget("Icon", at, {200, 240}, {0, 250}, "");
    detail.believerName = &LabelWidget("Name", &at, {700, 70}, {0, 70}, 48);
    detail.description = &LabelWidget("Description", &at, {700, 220}, {0, -80}, 32);
    detail.line = &LabelWidget("Line", &at, {700, 80}, {0, -240}, 34);
    Image& close = PictureWidget("BtnClose", &at, {300, 100}, {0, -400}, "Sprite/UI/Setting/BtnOk", true);
    detail.btnClose = &close;
    detail.closeText = &LabelWidget("Caption", &close.transform(), {280, 80}, {0, 0}, 34);
    auto& sound = card.gameObject().AddComponent<Zentrok::SimpleAudioPlayer>();
    sound.clips = {Resources::Load<AudioClip>("Audio/SE/book_card")};
    detail.simpleAudioPlayer = &sound;
    book.detailUI = &detail;
}
} // namespace

void BuildBelieverBook(Transform& root) {
    // The root must already carry a HomeManager with uiTrans set, since both are dereferenced
    // without a check.
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    const PanelRoot panelRoot = MakePanelRoot("BelieverUI", *hub.uiTrans, BookOrder);
    auto& book = panelRoot.object->AddComponent<BelieverUI>();
    book.canvasGroup = panelRoot.group;
    auto& animator = panelRoot.object->AddComponent<Animator>();
    animator.SetController(BookController());
    book.ani = &animator;
    Image& page =
        PictureWidget("Page", &panelRoot.object->transform(), {1000, 1500}, {0, -60}, "Sprite/UI/Book/Page", true);
    book.openMat = std::make_shared<Material>("BelieverOpen");
    book.closeMat = std::make_shared<Material>("BelieverLocked");
    BuildRows(page.transform(), book);
    book.backBtn =
        &PictureWidget("BackBtn", &page.transform(), {120, 120}, {440, 700}, "Sprite/UI/Panel/BtnBack", true);
    // Built after the rows and the back button, which makes the card the page's last child.
    BuildDetailCard(page.transform(), book);
    hub.believerUI = &book;
    // The interface manager is optional here; without it the hub's own reference is the one that
    // gets set.
    if (hub.homeUIManager) {
        hub.homeUIManager->believerUI = &book;
    }
}

} // namespace content
