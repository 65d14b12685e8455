#include "services/RemoteConfigControl.h"

namespace services {

void RemoteConfigControl::Awake() { Instance = this; }

void RemoteConfigControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RemoteConfigControl::Init() {}

}  // namespace services
