#pragma once

#include <vector>

#include "engine/core/component.h"

namespace fenwold {

struct FruitConfig;
class Image;

class FruitProgressStep : public Component {
public:
    void Init();

    const FruitConfig* cfg = nullptr;
    Ref<Image> icon;
};

/// The strip that shows which fruit merges into which.
class FruitProgress : public Component {
public:
    void Init();

    std::vector<Ref<FruitProgressStep>> steps;
};

}  // namespace fenwold
