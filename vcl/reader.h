#pragma once
// Reads a form description into a form: create each component, assign its properties in the
// order written, fix up references once every component exists, then tell each it is loaded.
#include <string>
#include <string_view>

class TForm;

// Reads the description compiled in as the resource named after the form's class in capitals
// (TForm1: TFORM1). Throws EReadError.
void ReadFormResource(TForm& form);
// Reads a description given as text; source names it in messages. Throws EReadError.
void ReadFormText(TForm& form, std::string_view text, const std::string& source);
