#include <cstdio>

#include <CLI/CLI.hpp>

#include "backend/https/serve.h"

int main(int argc, char** argv) try {
    backend::ServeOptions options;

    CLI::App app("The game server of Third Touch, for several players.", "thirdtouch-server");
    app.add_option("--data-dir", options.dataDir, "Where the database is kept, and the certificate")->required();
    app.add_option("--database", options.database,
                   "postgresql://USER@HOST/DATABASE, which several servers may share (default: SQLite in the data "
                   "folder)");
    app.add_option("--listen", options.listen, "HOST:PORT; port 0 takes any free one")->capture_default_str();
    auto* cert = app.add_option("--cert", options.files.certificate, "A PEM certificate (default: a self-signed one)");
    auto* key = app.add_option("--key", options.files.key, "Its private key");
    cert->needs(key);
    key->needs(cert);
    app.add_option("--settings", options.settingsFile, "A file of settings that overrule the defaults");
    CLI11_PARSE(app, argc, argv);

    backend::Serve(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "thirdtouch-server: %s\n", error.what());
    return 1;
}
