#pragma once
// The coin balance of the game being played. It is 0 when the process
// starts and when the player quits to the menu, so a new game or a load sets
// it afresh by crediting its starting amount. Only GuiManage's money
// operations (AddMoney, BuyMoney, AddCoinByWebService, UpdateCoins) and the
// quit change it; they mirror every change into the preference "SaveMoney".

class MoneyManage {
  public:
    static int ttlmoney;

    static int totalMoney() { return ttlmoney; }
    static void totalMoney(int value) { ttlmoney = value; }

    /// Back to 0 (quit to the menu, a new scene, each test).
    static void Reset() { ttlmoney = 0; }
};
