// The real network: HTTP and HTTPS through libcurl, polled on the main loop. Certificates are always checked.
#pragma once

#include <memory>
#include <string>

#include "engine/io/http.h"

// `caFile` is a PEM file of the authorities to trust; when empty they are the system's.
std::unique_ptr<HttpTransport> MakeCurlTransport(std::string caFile = {});
