// Stands in for the maker's download endpoint with the files of content/published/. A file of the same path in the
// folder of the setting "content.folder" takes its place, so that they can be edited without a rebuild.
#pragma once

#include "services/content/content_delivery.h"

class LocalContent final : public ContentDelivery {
public:
    static std::optional<std::string> Read(const std::string& path);

    Async<std::optional<std::string>> Get(std::string path) override;
};
