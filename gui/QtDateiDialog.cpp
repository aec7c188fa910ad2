#include "QtDateiDialog.h"

// Not built yet: behaves like a cancelled dialog.
std::optional<std::string> QtDateiDialogZeigen(QWidget*, const DateiDialogAuftrag&) { return std::nullopt; }
