#pragma once
#include <string>

namespace s2d {

// A system library opened (dlopen) only when a run first needs it, so that a run which never
// does maps neither it nor the many libraries it pulls in; its functions are found by name. It
// stays open for the rest of the process. Main thread, or before the threads that use it start.
class SharedLibrary {
public:
    // Opens the library by its file name (its soname); loaded() tells whether it opened.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Why the library or the last function missing cannot be had; empty while all is well.
    const std::string& problem() const { return problem_; }

    // Sets `function` to the library's function of that name; false, with problem(), when the
    // library is not open or has no such function.
    template <class Function>
    bool bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(find(name));
        return function != nullptr;
    }

private:
    void* find(const char* name);

    void* handle_ = nullptr;
    std::string soname_;
    std::string problem_;
};

}  // namespace s2d
