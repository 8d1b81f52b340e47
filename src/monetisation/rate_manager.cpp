/*
 * Appends appId to the store link and has the system open it.
 */
#include "monetisation/rate_manager.h"

#include "engine/system/uri_opener.h"

void RateManager::RateUs() { Engine::OpenUri(STORE_LINK + appId); }
