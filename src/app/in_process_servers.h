#pragma once

namespace fw {

void ProvideLocalServers();

}  // namespace fw
