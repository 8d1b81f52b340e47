#pragma once
// The language the texts are shown in: one catalogue at a time, "Languages/<code>.mo" below the
// resource root, the English originals where it has no translation. Switching is immediate;
// widgets holding a Message (engine/lang/message.h) show the new words on the next frame, as
// they compare Generation() with the one they were worded in. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/catalogue.h"

namespace Engine::Language {

// Switches to a language by its code ("de", "pt_BR"); "" or "en" is English, the texts as
// written. A catalogue that is missing or cannot be read is one error line, and the texts stay
// English. Returns whether the language is now the one asked for.
bool Use(const std::string& code);
// For tests: switches to a catalogue given whole, under a code.
void UseCatalogue(const std::string& code, Catalogue catalogue);
// The code of the language in use, "en" for English.
const std::string& Current();
// Changes whenever the language does.
uint64_t Generation();
const Catalogue& Texts();

// The player's languages, most wanted first, as codes ("de_DE", "pt_BR", "ja"). On the desktop
// from the environment as gettext reads it: LANGUAGE (a list split at ':'), then the first set
// of LC_ALL, LC_MESSAGES and LANG, without their ".UTF-8" or "@euro" ("C" and "POSIX" name no
// language). In a browser: the page's "?lang=xx" first, then navigator.languages.
std::vector<std::string> Preferred();
// Preferred() from given values of the variables, in that order (the desktop's rule).
std::vector<std::string> FromVariables(const std::vector<std::string>& variables);
// Of the offered codes, the first that a wanted one names: the same code ("pt_BR" for
// "pt-BR"), else the same language ("de" for "de_AT", "pt_BR" for "pt"); "" when none does.
std::string Match(const std::vector<std::string>& wanted, const std::vector<std::string>& offered);

}  // namespace Engine::Language
