#pragma once
// Sells one upgrade kind through its panel and pushes the kind's value to the components it
// affects (the listeners).
//
//   enable:  a fresh model object of the kind loads its level; the value goes to the listeners
//            registered so far; the panel's TryBuy and Opened and the wallet's BalanceChanged are
//            listened to; then Enabled().
//   start:   BeforeStart(), the panel rendered, the value pushed to every listener.
//   disable: the three are let go, then Disabled(). Listeners stay registered.
//   buy:     with the balance covering the next level's price, the money is spent, Upgrading is
//            raised with the price, the level goes up and is saved, the panel is rendered again
//            and the new value goes to every listener in registration order. Too little money
//            does nothing; a buy at the last level is an InvalidOperationException (the panel
//            never offers one).
//
// The panel is rendered on every balance change: locked below the price, completed at the last
// level. A listener added later gets the current value at once. Listeners are components held
// weakly: an assistant that goes is skipped and forgotten.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IModificationListener.h"
#include "money/MoneyHolder.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "shop/IModificationPlacement.h"
#include "shop/ModificationView.h"

template <class TModification> class ModificationPresenter : public engine::Component, public IModificationPlacement {
public:
    using T = typename TModification::ValueType;
    using Listener = Kestrum::Model::IModificationListener<T>;

    // The kind's class name and the price paid, raised before the level changes.
    engine::Event<std::string_view, int32_t> Upgrading;

    engine::EventToken SubscribeUpgrading(UpgradingHandler handler) override { return Upgrading.Subscribe(std::move(handler)); }
    void UnsubscribeUpgrading(engine::EventToken token) override { Upgrading.Unsubscribe(token); }

    // The model made at the last enable; nullptr before the first.
    const TModification* CurrentModification() const { return _modification.get(); }
    size_t ListenerCount() const { return _listeners.size(); }
    ModificationView* View() const { return _view.Get(); }

    void OnEnable() override {
        _modification = std::make_unique<TModification>();
        _modification->Load();
        Push();
        if ((_listeningView = _view.Get())) {
            _listeningView->TryBuy.Subscribe(this, &ModificationPresenter::Buy);
            _listeningView->Opened.Subscribe(this, &ModificationPresenter::Refresh);
        }
        if ((_listeningHolder = _moneyHolder.Get()))
            _listeningHolder->BalanceChanged.Subscribe(this, &ModificationPresenter::OnBalanceChanged);
        Enabled();
    }

    void OnStart() override {
        BeforeStart();
        Refresh();
        Push();
    }

    void OnDisable() override {
        if (ModificationView* view = _listeningView.Get()) {
            view->TryBuy.Unsubscribe(this, &ModificationPresenter::Buy);
            view->Opened.Unsubscribe(this, &ModificationPresenter::Refresh);
        }
        if (MoneyHolder* holder = _listeningHolder.Get())
            holder->BalanceChanged.Unsubscribe(this, &ModificationPresenter::OnBalanceChanged);
        _listeningView.Reset();
        _listeningHolder.Reset();
        Disabled();
    }

    void Reflect(engine::Fields& f) {
        f("_placement", _placement);
        f("_view", _view);
        f("_moneyHolder", _moneyHolder);
    }

    // Set-up from code (level data sets the same fields).
    void Configure(ModificationView* view, MoneyHolder* moneyHolder) {
        _view = view;
        _moneyHolder = moneyHolder;
    }

protected:
    // `owner` is the component that `listener` is (or belongs to): it is held weakly.
    void AddListener(engine::Component& owner, Listener& listener) {
        _listeners.push_back({engine::Ref<engine::Component>(&owner), &listener});
        if (_modification) listener.OnModificationUpdate(_modification->CurrentModificationValue());
    }
    virtual void BeforeStart() {}
    virtual void Enabled() {}
    virtual void Disabled() {}

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        Listener* listener;
    };

    int32_t Balance() const {
        const MoneyHolder* holder = _moneyHolder.Get();
        return holder ? holder->Value() : 0;
    }

    void OnBalanceChanged(int32_t) { Refresh(); }

    void Refresh() {
        ModificationView* view = _view.Get();
        if (!view || !_modification) return;
        Kestrum::Model::ModificationData<T> next;
        if (_modification->TryGetNextModification(next)) {
            view->Render(next, _modification->CurrentModificationLevel());
            if (Balance() < next.Price()) view->RenderLocked();
        } else {
            view->RenderCompleted(_modification->CurrentModificationLevel());
        }
    }

    void Buy() {
        Kestrum::Model::ModificationData<T> next;
        if (!_modification || !_modification->TryGetNextModification(next)) throw engine::InvalidOperationException();
        MoneyHolder* holder = _moneyHolder.Get();
        if (!holder || holder->Value() < next.Price()) return;
        holder->SpendMoney(next.Price());
        Upgrade(next.Price());
    }

    void Upgrade(int32_t price) {
        Upgrading.Raise(TModification::kName, price);
        _modification->Upgrade();
        _modification->Save();
        Refresh();
        Push();
    }

    // To every live listener in registration order; gone ones are dropped.
    void Push() {
        if (!_modification) return;
        const T value = _modification->CurrentModificationValue();
        std::erase_if(_listeners, [](const Entry& e) { return !e.owner; });
        for (size_t i = 0; i < _listeners.size(); ++i)
            if (_listeners[i].owner) _listeners[i].listener->OnModificationUpdate(value);
    }

    std::string _placement = "RewardUpgrade"; // read by nothing: there is no free upgrade
    engine::Ref<ModificationView> _view;
    engine::Ref<MoneyHolder> _moneyHolder;
    std::vector<Entry> _listeners;
    std::unique_ptr<TModification> _modification;

    engine::Ref<ModificationView> _listeningView;
    engine::Ref<MoneyHolder> _listeningHolder;
};
