/*
 * Opens the library once, in the constructor, and turns a failed load or lookup into a readable
 * problem text.
 */
#include "s2d/SharedLibrary.h"

#include <dlfcn.h>

namespace s2d {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    // RTLD_NOW resolves undefined symbols here, so a missing one fails the load, not a later call.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        problem_ = soname_ + " cannot be loaded: " + (why != nullptr ? why : "no reason given");
    }
}

void* SharedLibrary::find(const char* name) {
    if (handle_ == nullptr) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (found == nullptr) problem_ = soname_ + " has no function " + name;
    return found;
}

}  // namespace s2d
