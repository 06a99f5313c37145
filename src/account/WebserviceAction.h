#pragma once
// The kind of an account request; picks the handler of its reply.

enum class WebserviceAction {
    Registeration = 0,
    Login = 1,
    ForgotPassword = 2,
    AddManageCoins = 3,
    DeductManageCoins = 4,
};
