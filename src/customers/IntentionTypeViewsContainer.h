#pragma once
// The icons of the intentions (a data asset). It needs a row for every intention that can be
// shown, NullIntention included (what an icon shows as it fades away).

#include <string>
#include <vector>

#include "core/IntentionType.h"
#include "platform/data/Asset.h"

namespace engine {
class Fields;
}

struct IntentionTypeView {
    ::IntentionType IntentionType = ::IntentionType::NullIntention;
    std::string Sprite;

    template <class F> void Reflect(F& f) {
        f("IntentionType", IntentionType);
        f("Sprite", Sprite);
    }
};

class IntentionTypeViewsContainer : public engine::Asset {
public:
    // The first row of that intention; InvalidOperationException when there is none.
    const IntentionTypeView& GetForType(IntentionType nextIntentionType) const;

    void Reflect(engine::Fields& f);
    void SetTypeViews(std::vector<IntentionTypeView> views) { _typeViews = std::move(views); }

private:
    std::vector<IntentionTypeView> _typeViews;
};
