// Theme icons with drawn fallbacks.
#include "ui/UIcons.h"

// The drawings live in a static library: its resources are registered
// once, before the first icon is asked for.
static void InitIconResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(kestrel_ui);
    return true;
  }();
  (void)done;
}

QIcon ThemeIcon(const QString& themeName, const QString& fallback) {
  InitIconResources();
  return QIcon::fromTheme(themeName, QIcon(":/icons/" + fallback + ".svg"));
}

QIcon AppIcon() {
  return ThemeIcon("kestrelmoor", "app");
}
