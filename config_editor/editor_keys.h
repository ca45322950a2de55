// The keys the editor's dialogs react to, as TextScreen::WaitKey gives them: one character, or
// code 0 followed by the scan code of a cursor or function key.
#ifndef CONFIG_EDITOR_EDITOR_KEYS_H_
#define CONFIG_EDITOR_EDITOR_KEYS_H_

#include <string>

namespace bbs {

inline bool IsCharKey(const std::string& key, char ch) { return key.size() == 1 && key[0] == ch; }
inline bool IsEnterKey(const std::string& key) { return IsCharKey(key, '\r'); }
inline bool IsEscKey(const std::string& key) { return IsCharKey(key, '\x1B'); }
inline bool IsBackspaceKey(const std::string& key) { return IsCharKey(key, '\b'); }

// A cursor or function key: code 0, then the scan code ("H" Up, "P" Down, "K" Left, "M" Right).
inline bool IsScanKey(const std::string& key, char scan) {
  return key.size() == 2 && key[0] == '\0' && key[1] == scan;
}
inline bool IsUpKey(const std::string& key) { return IsScanKey(key, 'H'); }
inline bool IsDownKey(const std::string& key) { return IsScanKey(key, 'P'); }
inline bool IsLeftKey(const std::string& key) { return IsScanKey(key, 'K'); }
inline bool IsRightKey(const std::string& key) { return IsScanKey(key, 'M'); }

// "Y"/"y" and "N"/"n", the answers of the editor's questions.
inline bool IsYesKey(const std::string& key) { return IsCharKey(key, 'Y') || IsCharKey(key, 'y'); }
inline bool IsNoKey(const std::string& key) { return IsCharKey(key, 'N') || IsCharKey(key, 'n'); }

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_KEYS_H_
