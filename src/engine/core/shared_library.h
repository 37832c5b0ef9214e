// A library loaded when it is first needed rather than with the program. Each library loaded at the start costs a
// launch twice: once to load it, and again as every symbol of the graphics driver, loaded later, is looked up past it.
#pragma once

#include <dlfcn.h>

#include "engine/core/error.h"

class SharedLibrary {
public:
    // Throws when the library cannot be loaded.
    explicit SharedLibrary(const char* name) : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle) throw Error("{} cannot be loaded: {}", name, dlerror());
    }
    // It stays loaded, as its functions may be held anywhere.
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Throws when the library has no function of that name.
    template <class Function>
    Function Find(const char* name) const {
        void* function = dlsym(handle, name);
        if (!function) throw Error("the function {} cannot be found", name);
        return reinterpret_cast<Function>(function);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    }

private:
    void* handle;
};

// A member of a struct that holds the library's function of that name, declared as its header declares it.
#define SHARED_FUNCTION(library, name) decltype(&::name) name = (library).Find<decltype(&::name)>(#name)
