# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker with the list of the window's files, kept
# as it is installed, and a digest of all the page's files, the panel's
# module (kept as it is first fetched) too:
#   cmake -DPAGE=<page folder> -DTEMPLATE=<service-worker.js.in> -P service_worker.cmake
cmake_minimum_required(VERSION 3.25)  # the policies of the project, in script mode too
set(files index.html diplexer.js diplexer.wasm liberation-sans.woff2 manifest.webmanifest
          icon.svg icon-256.png panel.js)
set(later panel-worker.js diplexer-panel.js diplexer-panel.wasm)
set(all "")
set(listed "'./'")
foreach(file IN LISTS files later)
    file(SHA256 ${PAGE}/${file} digest)
    string(APPEND all "${file} ${digest}\n")
    if(NOT file IN_LIST later)
        string(APPEND listed ", '${file}'")
    endif()
endforeach()
string(SHA256 PAGE_DIGEST "${all}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
set(PAGE_FILES "${listed}")
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
