#pragma once
// One queued account request: its full address, its kind and its form.

#include <string>

#include "account/WebserviceAction.h"
#include "engine/net/HttpClient.h"

struct WebserviceSchema {
    std::string webserviceLink;
    WebserviceAction actionEvents = WebserviceAction::Login;
    engine::net::Form form;
};
