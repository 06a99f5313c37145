/*
 * Gives the one shared coin balance its storage, starting at 0.
 */
#include "economy/MoneyManage.h"

int MoneyManage::ttlmoney = 0;
