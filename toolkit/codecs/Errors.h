#pragma once

#include <stdexcept>
#include <string>

namespace tk {

// Every error the toolkit raises carries the exact text the user is shown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A file that is missing, unreadable or not a regular file.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}
};

// The JPEG decoder refused the data; the number is the decoder's own message code.
class EJPEG : public Exception {
public:
    explicit EJPEG(int code) : Exception("JPEG error #" + std::to_string(code)), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Data that is not a Windows bitmap we can read.
class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

// A picture file whose extension names no graphic kind we know.
class EInvalidGraphicFormat : public Exception {
public:
    explicit EInvalidGraphicFormat(const std::string& ext) : Exception("Unknown picture file extension (." + ext + ")") {}
};

}  // namespace tk
