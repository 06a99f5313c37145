/*
 * Keeps five separate listener lists and one ticket counter, all static, behind a pair of
 * subscribe and unsubscribe functions per event. Subscribing appends to the event's list and hands
 * back a number; raising copies the list and calls the copy in order; unsubscribing erases by
 * number.
 */
#include "vehicle/ActionEvents.h"

#include <algorithm>

ActionEvents::Event<ActionEvents::BuyListener> ActionEvents::onBuyClick_;
ActionEvents::Event<ActionEvents::Listener> ActionEvents::onPlayerTyreMove_;
ActionEvents::Event<ActionEvents::Listener> ActionEvents::onPlayerTyreStop_;
ActionEvents::Event<ActionEvents::Listener> ActionEvents::onPlayerDrill_;
ActionEvents::Event<ActionEvents::Listener> ActionEvents::onPlayerDrillStop_;
// Shared by the five events, so a ticket given to the wrong event's unsubscribe matches nothing
// there. Counting starts at 1.
ActionEvents::Ticket ActionEvents::nextTicket_ = 1;

// The template bodies can stay in this source file because Event is private and used only by the
// functions below.
template <class F>
ActionEvents::Ticket ActionEvents::Event<F>::Add(F f) {
    const Ticket t = nextTicket_++;
    listeners.emplace_back(t, std::move(f));
    return t;
}

template <class F>
void ActionEvents::Event<F>::Remove(Ticket t) {
    // A ticket that is unknown or already removed changes nothing. The others keep their order:
    // removing 5 from 3, 5, 8 leaves 3, 8.
    std::erase_if(listeners, [t](const auto& l) { return l.first == t; });
}

template <class F>
template <class... Args>
void ActionEvents::Event<F>::Raise(Args... args) const {
    // A listener may subscribe or unsubscribe while the event runs: call the
    // listeners that were there when it was raised.
    const auto snapshot = listeners;
    // A listener removed during this raise is still called, so what it captures has to live until
    // the raise ends. One added meanwhile waits for the next raise.
    for (const auto& [ticket, listener] : snapshot) listener(args...);
}

ActionEvents::Ticket ActionEvents::SubscribeOnBuyClick(BuyListener l) {
    return onBuyClick_.Add(std::move(l));
}
void ActionEvents::UnsubscribeOnBuyClick(Ticket t) { onBuyClick_.Remove(t); }
ActionEvents::Ticket ActionEvents::SubscribeOnPlayerTyreMove(Listener l) {
    return onPlayerTyreMove_.Add(std::move(l));
}
void ActionEvents::UnsubscribeOnPlayerTyreMove(Ticket t) { onPlayerTyreMove_.Remove(t); }
ActionEvents::Ticket ActionEvents::SubscribeOnPlayerTyreStop(Listener l) {
    return onPlayerTyreStop_.Add(std::move(l));
}
void ActionEvents::UnsubscribeOnPlayerTyreStop(Ticket t) { onPlayerTyreStop_.Remove(t); }
ActionEvents::Ticket ActionEvents::SubscribeOnPlayerDrill(Listener l) {
    return onPlayerDrill_.Add(std::move(l));
}
void ActionEvents::UnsubscribeOnPlayerDrill(Ticket t) { onPlayerDrill_.Remove(t); }
ActionEvents::Ticket ActionEvents::SubscribeOnPlayerDrillStop(Listener l) {
    return onPlayerDrillStop_.Add(std::move(l));
}
void ActionEvents::UnsubscribeOnPlayerDrillStop(Ticket t) { onPlayerDrillStop_.Remove(t); }

// The order matters, as both are plain ints: (1, 3) means part 1, the fuel tank, now at level 3.
void ActionEvents::OnBuyClickAction(int value1, int value2) { onBuyClick_.Raise(value1, value2); }
void ActionEvents::OnPlayerTyreAction() { onPlayerTyreMove_.Raise(); }
void ActionEvents::OnPlayerTyreStopAction() { onPlayerTyreStop_.Raise(); }
void ActionEvents::OnPlayerDrillAction() { onPlayerDrill_.Raise(); }
void ActionEvents::OnPlayerDrillStopAction() { onPlayerDrillStop_.Raise(); }

// The ticket counter is left running. An old ticket returned after a reset therefore cannot remove
// a listener of the new scene.
void ActionEvents::Reset() {
    onBuyClick_.listeners.clear();
    onPlayerTyreMove_.listeners.clear();
    onPlayerTyreStop_.listeners.clear();
    onPlayerDrill_.listeners.clear();
    onPlayerDrillStop_.listeners.clear();
}

std::size_t ActionEvents::ListenerCount() {
    return onBuyClick_.listeners.size() + onPlayerTyreMove_.listeners.size() +
           onPlayerTyreStop_.listeners.size() + onPlayerDrill_.listeners.size() +
           onPlayerDrillStop_.listeners.size();
}
