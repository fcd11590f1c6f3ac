#pragma once
// The toolkit's own texts (the file and font dialogs, the context menus of text boxes) in
// the interface's language, Japanese, whatever the locale of the session.

namespace lmv::ui {

// Loads the toolkit's Japanese translations into the application, once. False when they
// are not installed: the toolkit then speaks English.
bool installToolkitLanguage();

} // namespace lmv::ui
