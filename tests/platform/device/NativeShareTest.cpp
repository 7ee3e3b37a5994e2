#include "platform/device/NativeShare.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

#include <fstream>

using namespace platform;

namespace {

class NativeShareTest : public testing_support::StandInWorld {
protected:
    void SetUp() override {
        StandInWorld::SetUp();
        photo = DataFolder() + "/photo.png";
        std::ofstream(photo) << "png";
    }
    NativeShare::ShareResultCallback Record() {
        return [this](ShareResult r, const std::string& target) { results.push_back({r, target, Time::frameCount}); };
    }
    struct Heard {
        ShareResult result;
        std::string target;
        long frame;
    };
    std::string photo;
    std::vector<Heard> results;
};

TEST_F(NativeShareTest, ShareIsRecordedAndAnsweredOnALaterFrame) {
    host().Steps(2);
    NativeShare().AddFile(photo).SetSubject("My cat").SetText("Look!").SetCallback(Record()).Share();
    EXPECT_TRUE(results.empty());
    ASSERT_EQ(NativeShare::Requests().size(), 1u);
    const auto& r = NativeShare::Requests()[0];
    EXPECT_EQ(r.subject, "My cat");
    EXPECT_EQ(r.files, std::vector<std::string>{photo});
    EXPECT_EQ(r.frame, 2);
    host().Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, ShareResult::Shared);
    EXPECT_EQ(results[0].frame, 3);
}

TEST_F(NativeShareTest, ScriptedAnswersInOrder) {
    NativeShare::ScriptNext(ShareResult::NotShared);
    NativeShare::ScriptNext(ShareResult::Shared, "chat.app");
    NativeShare::FailNext("sheet closed by the system");
    for (int i = 0; i < 3; ++i) {
        NativeShare().SetText("hi").SetCallback(Record()).Share();
    }
    host().Step();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].result, ShareResult::NotShared);
    EXPECT_EQ(results[1].result, ShareResult::Shared);
    EXPECT_EQ(results[1].target, "chat.app");
    EXPECT_EQ(results[2].result, ShareResult::NotShared);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "sheet closed by the system"));
}

TEST_F(NativeShareTest, MissingFilesAreLeftOutAndNothingToShareIsNotShared) {
    NativeShare().AddFile(DataFolder() + "/gone.png").SetCallback(Record()).Share();
    host().Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, ShareResult::NotShared);
    EXPECT_TRUE(NativeShare::Requests()[0].files.empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "gone.png' does not exist"));
}

} // namespace
