#pragma once
// Which upgrade part a rocking model in the station bay shows.

class ThreeDAnimType {
  public:
    enum class ItemAnimType { fuel = 0, cargo = 1, drill = 2, speed = 3, health = 4, cooler = 5 };
};
