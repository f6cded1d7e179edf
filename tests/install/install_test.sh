#!/usr/bin/env bash
# The installed game: `cmake --install` into a scratch prefix, the prefix moved
# elsewhere, and the moved program run from an unrelated folder with no display;
# it must find its assets in the moved prefix, not in the source tree. Then the
# Debian package: built by CPack and listed with dpkg-deb.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved"
moved="$scratch/moved"
for file in bin/brushwork share/applications/brushwork.desktop share/icons/hicolor/scalable/apps/brushwork.svg \
            share/icons/hicolor/48x48/apps/brushwork.png share/icons/hicolor/256x256/apps/brushwork.png \
            share/brushwork/Localizations/Localization.json share/brushwork/pictures/00_mona_lisa.json; do
  [ -f "$moved/$file" ] || fail "not installed: $file"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$moved/share/applications/brushwork.desktop" || fail "the desktop entry is not valid"
fi

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
run_log="$scratch/run.txt"
if ! env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$moved/bin/brushwork" \
     --screenshot "$scratch/shot.png" --after 2 --data-dir "$scratch/data" >"$run_log" 2>&1; then
  cat "$run_log" >&2
  fail "the installed program did not run"
fi
grep -qF "assets in $moved/share/brushwork" "$run_log" || { cat "$run_log" >&2; fail "assets not taken from the prefix"; }
! grep -q "\[error\]" "$run_log" || { cat "$run_log" >&2; fail "errors in the run"; }
grep -q "Screenshot written" "$run_log" || fail "no screenshot"
[ -s "$scratch/shot.png" ] || fail "no screenshot file"
"$moved/bin/brushwork" --version | grep -q "^Brushwork [0-9]" || fail "--version"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.txt" 2>&1 ||
  { cat "$scratch/cpack.txt" >&2; fail "cpack"; }
deb=$(ls "$scratch"/package/brushwork_*.deb)
info=$(dpkg-deb -I "$deb")
echo "$info"
grep -q "^ Package: brushwork$" <<<"$info" || fail "package name"
for dependency in libsdl2-2.0-0 libsqlite3-0 libepoxy0 fonts-dejavu-core; do
  grep -q "^ Depends:.*$dependency" <<<"$info" || fail "the package does not depend on $dependency"
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/brushwork ./usr/share/applications/brushwork.desktop ./usr/share/brushwork/pictures/00_mona_lisa.json \
            ./usr/share/icons/hicolor/scalable/apps/brushwork.svg; do
  grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
echo "install and package: ok"
