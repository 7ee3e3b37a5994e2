#include "platform/render/SortingLayer.h"

#include "platform/core/Statics.h"

#include <algorithm>

namespace platform {

namespace {
struct Layer {
    std::string name;
    int id;
};

struct Table {
    std::vector<Layer> layers{{SortingLayer::DefaultName, SortingLayer::DefaultID}};
    int nextId = 1;
};

Table& table() {
    static Table t;
    return t;
}

StaticReset reset("SortingLayer", [] { SortingLayer::Reset(); });
} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& backToFront) {
    Table fresh;
    fresh.layers.clear();
    if (std::find(backToFront.begin(), backToFront.end(), DefaultName) == backToFront.end()) {
        fresh.layers.push_back({DefaultName, DefaultID});
    }
    for (const auto& name : backToFront) {
        bool seen =
            std::any_of(fresh.layers.begin(), fresh.layers.end(), [&](const Layer& l) { return l.name == name; });
        if (!seen) {
            fresh.layers.push_back({name, name == DefaultName ? DefaultID : fresh.nextId++});
        }
    }
    table() = std::move(fresh);
}

int SortingLayer::Add(const std::string& name) {
    if (auto id = Find(name)) {
        return *id;
    }
    Table& t = table();
    t.layers.push_back({name, t.nextId});
    return t.nextId++;
}

std::optional<int> SortingLayer::Find(const std::string& name) {
    for (const auto& l : table().layers) {
        if (l.name == name) {
            return l.id;
        }
    }
    return std::nullopt;
}

int SortingLayer::NameToID(const std::string& name) {
    return Find(name).value_or(DefaultID);
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& l : table().layers) {
        if (l.id == id) {
            return l.name;
        }
    }
    return {};
}

bool SortingLayer::IsValid(int id) {
    return !IDToName(id).empty();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = table().layers;
    int defaultValue = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) {
            return static_cast<int>(i);
        }
        if (layers[i].id == DefaultID) {
            defaultValue = static_cast<int>(i);
        }
    }
    return defaultValue;
}

std::vector<std::string> SortingLayer::Names() {
    std::vector<std::string> out;
    for (const auto& l : table().layers) {
        out.push_back(l.name);
    }
    return out;
}

void SortingLayer::Reset() {
    table() = Table{};
}

} // namespace platform
