// The certificate of a server that was given none. It is self-signed, so each player names its file in the setting
// "network.ca_file".
#pragma once

#include <string>

namespace backend {

// Both in PEM form.
struct CertificateFiles {
    std::string certificate;
    std::string key;
};

// The folder's own, made on first use for `host`, "localhost" and this machine's name and addresses.
CertificateFiles OwnCertificate(const std::string& folder, const std::string& host);

}  // namespace backend
