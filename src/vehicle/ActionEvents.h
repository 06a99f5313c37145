#pragma once
// The vehicle's event hub: the parts that know when something happens (the
// movement controller, the tiles, the upgrade shop) raise; the parts that
// react (drill and tyre spinners, the gauges, the shop's price) listen.
// Listeners are called in the order they subscribed. Subscribing returns a
// ticket; unsubscribing takes it back.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class ActionEvents {
  public:
    using Ticket = int;
    using BuyListener = std::function<void(int shopValue, int buyValue)>;
    using Listener = std::function<void()>;

    // The player confirmed the purchase of one upgrade level: the part number
    // (1 fuel tank ... 6 cooler) and the level just bought.
    static Ticket SubscribeOnBuyClick(BuyListener listener);
    static void UnsubscribeOnBuyClick(Ticket ticket);
    // The vehicle started a move from one tile to the next.
    static Ticket SubscribeOnPlayerTyreMove(Listener listener);
    static void UnsubscribeOnPlayerTyreMove(Ticket ticket);
    // The vehicle stopped.
    static Ticket SubscribeOnPlayerTyreStop(Listener listener);
    static void UnsubscribeOnPlayerTyreStop(Ticket ticket);
    // The front of the vehicle entered a tile that is not drilled out yet.
    static Ticket SubscribeOnPlayerDrill(Listener listener);
    static void UnsubscribeOnPlayerDrill(Ticket ticket);
    // Drilling stopped.
    static Ticket SubscribeOnPlayerDrillStop(Listener listener);
    static void UnsubscribeOnPlayerDrillStop(Ticket ticket);

    static void OnBuyClickAction(int value1, int value2);
    static void OnPlayerTyreAction();
    static void OnPlayerTyreStopAction();
    static void OnPlayerDrillAction();
    static void OnPlayerDrillStopAction();

    /// Forgets every listener (a new scene starts with none).
    static void Reset();
    /// Listeners of all five events: 0 once every subscriber has gone.
    static std::size_t ListenerCount();

  private:
    template <class F>
    struct Event {
        std::vector<std::pair<Ticket, F>> listeners;
        Ticket Add(F f);
        void Remove(Ticket t);
        template <class... Args>
        void Raise(Args... args) const;
    };

    static Event<BuyListener> onBuyClick_;
    static Event<Listener> onPlayerTyreMove_;
    static Event<Listener> onPlayerTyreStop_;
    static Event<Listener> onPlayerDrill_;
    static Event<Listener> onPlayerDrillStop_;
    static Ticket nextTicket_;
};
