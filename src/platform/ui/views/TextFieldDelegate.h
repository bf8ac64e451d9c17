#pragma once

namespace moxsdk {

class TextField;

// What a text field asks its owner (usually a screen; held weakly).
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // The return key: whether the field acted on it.
    virtual bool textFieldShouldReturn(TextField* textField) { return true; }
    virtual void textFieldDidBeginEditing(TextField* textField) { }
};

} // namespace moxsdk
