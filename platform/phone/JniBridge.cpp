/*
 * Carries bridge calls into a real JVM and converts text between UTF-8 and Java strings. A call
 * gets the thread's JNIEnv, looks up class and method by name, converts the arguments, makes the
 * call, then clears and logs a thrown exception, since JNI allows few other calls while one is
 * pending. Lookups are repeated for each call; nothing is cached. Small scope objects release
 * local references, which matters on natively attached threads, where no return to Java frees
 * them.
 */
#include "phone/JniBridge.h"

#include "s2d/Log.h"

namespace phone {

namespace {

// Releases a local reference when it goes out of scope.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    // A copy would delete the same reference twice.
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    jobject ref_;
};

// True (and the exception cleared) when the last JNI call threw.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

void logMissing(const std::string& className, const std::string& method, const std::string& signature) {
    s2d::logWarning("JNI: method %s.%s%s not found", className.c_str(), method.c_str(), signature.c_str());
}

void logThrown(const std::string& className, const std::string& method) {
    s2d::logWarning("JNI: %s.%s threw an exception", className.c_str(), method.c_str());
}

// Arguments in JNI form; strings become local references owned by `strings`.
class Arguments {
public:
    // Builds the jvalue array that the CallVoidMethodA family reads. The types must agree with the
    // method's signature, as JNI does not promise to check them: an int32_t needs "I", a string
    // "Ljava/lang/String;".
    Arguments(JNIEnv* env, const std::vector<JavaValue>& args) : env_(env) {
        for (const JavaValue& arg : args) {
            jvalue value{};
            if (const bool* b = std::get_if<bool>(&arg)) {
                value.z = *b ? JNI_TRUE : JNI_FALSE;
            } else if (const int32_t* i = std::get_if<int32_t>(&arg)) {
                value.i = *i;
            } else {
                value.l = newJavaString(env, std::get<std::string>(arg));
                strings_.push_back(value.l);
            }
            values_.push_back(value);
        }
    }
    ~Arguments() {
        for (jobject s : strings_) env_->DeleteLocalRef(s);
    }
    // The pointer is valid only while this object lives, so the object must outlast the Java call.
    const jvalue* data() const { return values_.empty() ? nullptr : values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jobject> strings_;
};

// Detaches, at its exit, a thread that this bridge attached.
struct AttachedThread {
    // Stays null on threads that were already attached, such as Java's own, so those are not
    // detached here.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

}  // namespace

JNIEnv* JniBridge::env() const {
    JNIEnv* env = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for anew each time and not stored in the
    // bridge.
    const jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    // Marks the thread for detaching at its exit: JNI requires an attached thread to detach before
    // it ends.
    attachedThread.vm = vm_;
    return env;
}

// The returned pointer must be dropped on the calling thread: its deleter uses that thread's
// JNIEnv, and a local reference is valid only there. No arguments are passed, so the signature
// must begin with "()".
JavaObject JniBridge::callStaticObjectMethod(const std::string& className, const std::string& method,
                                             const std::string& signature) {
    JNIEnv* e = env();
    if (!e) return nullptr;
    LocalRef cls(e, e->FindClass(className.c_str()));
    // The exception test comes first so that it runs even when cls is null: a failed FindClass
    // leaves an exception pending, which must be cleared before the next lookup.
    if (clearedException(e) || !cls) {
        logMissing(className, method, signature);
        return nullptr;
    }
    const jmethodID id = e->GetStaticMethodID(static_cast<jclass>(cls.get()), method.c_str(), signature.c_str());
    if (clearedException(e) || !id) {
        logMissing(className, method, signature);
        return nullptr;
    }
    jobject result = e->CallStaticObjectMethod(static_cast<jclass>(cls.get()), id);
    if (clearedException(e)) {
        logThrown(className, method);
        return nullptr;
    }
    if (!result) return nullptr;
    // Handed out as a local reference of this thread's frame, released with the last copy.
    return JavaObject(result, [e](void* ref) { e->DeleteLocalRef(static_cast<jobject>(ref)); });
}

namespace {

// Finds an instance method; null (logged, exception cleared) when it is missing.
jmethodID findMethod(JNIEnv* e, const std::string& className, const std::string& method,
                     const std::string& signature) {
    LocalRef cls(e, e->FindClass(className.c_str()));
    if (clearedException(e) || !cls) {
        logMissing(className, method, signature);
        return nullptr;
    }
    const jmethodID id = e->GetMethodID(static_cast<jclass>(cls.get()), method.c_str(), signature.c_str());
    if (clearedException(e) || !id) {
        logMissing(className, method, signature);
        return nullptr;
    }
    // A method id is not a reference: it outlives cls and stays valid while the class is loaded.
    return id;
}

}  // namespace

bool JniBridge::callVoidMethod(const JavaObject& object, const std::string& className, const std::string& method,
                               const std::string& signature, const std::vector<JavaValue>& args) {
    JNIEnv* e = env();
    if (!e || !object) return false;
    const jmethodID id = findMethod(e, className, method, signature);
    if (!id) return false;
    Arguments values(e, args);
    e->CallVoidMethodA(static_cast<jobject>(object.get()), id, values.data());
    if (clearedException(e)) logThrown(className, method);
    // Still true after an exception: the method was found and called, and false is kept for
    // "nothing was called".
    return true;
}

std::optional<bool> JniBridge::callBooleanMethod(const JavaObject& object, const std::string& className,
                                                 const std::string& method, const std::string& signature,
                                                 const std::vector<JavaValue>& args) {
    JNIEnv* e = env();
    if (!e || !object) return std::nullopt;
    const jmethodID id = findMethod(e, className, method, signature);
    if (!id) return std::nullopt;
    Arguments values(e, args);
    const jboolean answer = e->CallBooleanMethodA(static_cast<jobject>(object.get()), id, values.data());
    if (clearedException(e)) {
        logThrown(className, method);
        // An engaged false, since the method did run; its return value means nothing after an
        // exception.
        return false;
    }
    return answer != JNI_FALSE;
}

namespace {

const char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, moving past it; malformed input gives U+FFFD.
char32_t decodeUtf8(const std::string& s, size_t& i) {
    // Needs i < s.size(). At least this one byte is consumed, so a caller's loop always advances.
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed and starts the next sequence: E4 41 gives U+FFFD and
        // then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E4 BD A0 goes through 0x4 and 0x13D to 0x4F60.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below the minimum 0x80), values past the Unicode
    // range (F4 90 80 80 gives 0x110000) and surrogates (ED A0 80 gives 0xD800).
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// Expects a code point that is no surrogate, which fromJavaString ensures by replacing lone ones.
// For example, 0x4F60 takes the three-byte branch and gives E4 BD A0.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string units;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    // The length is passed explicitly, so zero characters inside the text survive. The caller owns
    // the local reference returned.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) return {};
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        char32_t cp = units[i];
        // Testing i + 1 < length first keeps the look-ahead inside the string, which JNI does not
        // promise to end with a zero.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra ++i skips the second
            // half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        appendUtf8(out, cp);
    }
    env->ReleaseStringChars(text, units);
    return out;
}

}  // namespace phone
