#pragma once

#include <string>
#include <string_view>

namespace ruvo {

/// Appends JSON tokens to a text, without whitespace. Whatever it is given, the result can be read back.
class JsonWriter {
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view name);
    void Null();
    void Bool(bool value);
    void Integer(long long value);

    /// The shortest form that reads back to the same value; 0 for infinities and not-a-number, which JSON lacks.
    void Number(double value);
    void Number(float value);

    /// Bytes that are not valid UTF-8 become the replacement character.
    void Text(std::string_view value);

    std::string Take() { return std::move(text_); }

private:
    void Token(std::string_view token);

    std::string text_;
    bool needsComma_ = false;
};

} // namespace ruvo
