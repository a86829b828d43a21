#!/usr/bin/env bash
# The folders of src/ are layers: a file includes only its own folder's files and those of the
# folders its layer may use (below), the core folders include no Qt Widgets header, and the engine
# no Qt at all. server/ uses only the core the table server and the web services need.
# Prints every include that breaks a rule and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A may=(
  [platform]=""
  [engine]="platform"
  [words]=""
  [state]="platform words"
  [records]="platform words state engine"
  [netplay]="platform engine"
  [online]="platform words state engine"
  [extras]="platform words state engine records"
  [look]="platform words state engine records netplay online extras"
  [view]="platform words state engine records netplay online extras look"
  [windows]="platform words state engine records netplay online extras look view"
  [app]="platform words state engine records netplay online extras look view windows"
  [server]="platform engine netplay"
)
core="platform engine words state records netplay online extras"
widgets='QApplication|QWidget|QDialog|QMainWindow|QLabel|QPushButton|QAbstractButton|QLineEdit|QComboBox|QCheckBox|QRadioButton|QSpinBox|QSlider|QScrollBar|QScrollArea|QFrame|QGroupBox|QTabWidget|QTabBar|QListWidget|QTableWidget|QTreeWidget|QHeaderView|QMenu|QMessageBox|QFileDialog|QProgressBar|QStyle|QTextEdit|QPlainTextEdit|QTextBrowser|QToolTip|QStackedWidget|QLayout|QBoxLayout|QVBoxLayout|QHBoxLayout|QGridLayout|QSplashScreen|QtWidgets'

broken=0
report() { echo "$1: $2"; broken=1; }

while IFS= read -r file; do
  case "$file" in
    server/*) layer=server ;;
    src/*) layer=${file#src/}; layer=${layer%%/*} ;;
  esac
  [[ -v may[$layer] ]] || { report "$file" "not in a known layer"; continue; }
  allowed=" $layer ${may[$layer]} "
  while IFS= read -r line; do
    target=$(sed -E 's/^#include "([^"]*)".*/\1/' <<<"$line")
    [[ $target == */* ]] || continue
    folder=${target%%/*}
    [[ -v may[$folder] ]] || continue
    [[ $allowed == *" $folder "* ]] || report "$file" "$layer may not include $target"
  done < <(grep -E '^#include "' "$file" || true)
  if [[ " $core server " == *" $layer "* ]]; then
    grep -nE "^#include <($widgets)>" "$file" | while IFS= read -r hit; do
      echo "$file: Qt Widgets in a core folder: $hit"
    done | grep . && broken=1
  fi
  if [[ $layer == engine ]] && grep -qE '^#include <Q' "$file"; then
    report "$file" "Qt in the engine"
  fi
done < <(find src server -name '*.cpp' -o -name '*.h' | sort)

exit $broken
