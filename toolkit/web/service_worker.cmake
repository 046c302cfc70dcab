# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker with the list of its files and a digest of
# their contents:
#   cmake -DPAGE=<page folder> -DTEMPLATE=<service-worker.js.in> -P service_worker.cmake
set(files index.html diplexer.js diplexer.wasm liberation-sans.woff2 manifest.webmanifest
          icon.svg icon-256.png panel.js panel-worker.js diplexer-panel.js diplexer-panel.wasm)
set(all "")
set(listed "'./'")
foreach(file IN LISTS files)
    file(SHA256 ${PAGE}/${file} digest)
    string(APPEND all "${file} ${digest}\n")
    string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 PAGE_DIGEST "${all}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
set(PAGE_FILES "${listed}")
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
