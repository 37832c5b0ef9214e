/*
 * Gives a server a key and a self-signed certificate as two PEM files, and makes them only when
 * one of the two cannot be read. The names that the certificate covers are gathered first from the
 * host, the machine and its network interfaces, then joined into one extension value. The
 * certificate is filled in and signed last, and both objects pass through memory into text before
 * they are written. A failed OpenSSL step that is checked throws, and the handles free what was
 * made so far.
 */
#include "backend/https/certificate.h"

#include <memory>
#include <set>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace backend {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;
constexpr long kValidDays = 3650;
constexpr int kSerialBytes = 16;

// The release function is part of the type, so the pointer carries no deleter of its own, and a
// null one releases nothing.
template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

void Require(bool succeeded) {
    if (!succeeded) throw Error("OpenSSL could not make a certificate");
}

std::string AlternativeName(const std::string& host) {
    in6_addr address;
    // An in6_addr has room for either family. "::1" gives "IP:::1" and "localhost" gives
    // "DNS:localhost".
    const bool isAddress = inet_pton(AF_INET, host.c_str(), &address) || inet_pton(AF_INET6, host.c_str(), &address);
    return (isAddress ? "IP:" : "DNS:") + host;
}

std::string AlternativeNames(const std::string& host) {
    // A set, since the host or an interface may repeat one of these.
    std::set<std::string> hosts = {host, "localhost", "127.0.0.1", "::1"};
    char text[256] = {};
    if (gethostname(text, sizeof text - 1) == 0 && text[0]) hosts.insert(text);

    ifaddrs* first = nullptr;
    const Handle<ifaddrs, freeifaddrs> interfaces(getifaddrs(&first) == 0 ? first : nullptr);
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // An interface may have no address at all. Of the interfaces, only IPv4 addresses are
        // taken.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        hosts.insert(inet_ntop(AF_INET, &address, text, sizeof text));
    }

    std::string names;
    for (const std::string& one : hosts) names += (names.empty() ? "" : ",") + AlternativeName(one);
    return names;
}

void AddExtension(X509& certificate, int kind, const std::string& value) {
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    // The certificate gets a copy, so the handle still frees the extension.
    Require(extension && X509_add_ext(&certificate, extension.get(), -1));
}

Handle<X509, X509_free> SelfSigned(EVP_PKEY& key, const std::string& host) {
    Handle<X509, X509_free> made(X509_new());
    Require(made != nullptr);
    X509& certificate = *made;
    X509_set_version(&certificate, X509_VERSION_3);

    // Random in the name too, so that a player can trust several servers' certificates at once.
    const std::string serial = EncodeHex(SecureRandomBytes(kSerialBytes));
    // The prefix makes OpenSSL read the digits as hexadecimal rather than decimal.
    const Handle<ASN1_INTEGER, ASN1_INTEGER_free> number(s2i_ASN1_INTEGER(nullptr, ("0x" + serial).c_str()));
    Require(number && X509_set_serialNumber(&certificate, number.get()));
    const std::string title = "Third Touch server " + serial;
    X509_NAME* name = X509_get_subject_name(&certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()), -1, -1,
                               0);
    // Copies the name, so it must follow the entry added above. Issuer and subject are then equal,
    // as self-signing requires.
    X509_set_issuer_name(&certificate, name);

    // Begins a day ago, so a player's clock that is up to a day slow still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(&certificate), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(&certificate), kValidDays * kSecondsPerDay);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_subject_alt_name, AlternativeNames(host));
    // The signature covers all that was set before, so nothing may change after it.
    Require(X509_set_pubkey(&certificate, &key) && X509_sign(&certificate, &key, EVP_sha256()));
    return made;
}

template <class Write>
std::string Pem(Write write) {
    const Handle<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()));
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO and have no terminator, so they are copied by size before it is
    // freed.
    return std::string(bytes, size);
}

}  // namespace

CertificateFiles OwnCertificate(const std::string& folder, const std::string& host) {
    const CertificateFiles files{folder + "/certificate.pem", folder + "/key.pem"};
    // A pair that exists is kept even if `host` has changed since. If either is missing both are
    // made anew, as they must match.
    if (ReadFileIfPresent(files.certificate) && ReadFileIfPresent(files.key)) return files;

    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Require(key != nullptr);
    const auto certificate = SelfSigned(*key, host);
    // No cipher is given, so the key loads without a passphrase.
    WritePrivateFile(files.key, Pem([&](BIO* out) {
                         return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                     }));
    WriteFile(files.certificate, Pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
    return files;
}

}  // namespace backend
