// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's Monte Carlo, off the page's thread: diplexer-cli's own run,
// taken in slices of one random stream, its progress told after each slice.
// Told {words} (the parts command's, with --tolerance); answers
// {done, trials} as it goes, then {text, swr, median, worst5} or {error}.
'use strict';
importScripts('diplexer-panel.js');

const kSlice = 2000;

onmessage = async (event) => {
  const m = await DiplexerPanel();
  const status = m.ccall('panel_monte_carlo_begin', 'number', ['string'],
                         [event.data.words.join('\n')]);
  if (status !== 0) {
    postMessage({error: m.UTF8ToString(m._panel_errors())});
    return;
  }
  const trials = m._panel_monte_carlo_trials();
  let done = 0;
  while (done < trials) {
    done = m._panel_monte_carlo_step(kSlice);
    postMessage({done, trials});
  }
  const text = m.UTF8ToString(m._panel_monte_carlo_finish());
  const at = m._panel_monte_carlo_swr() / 8;
  const swr = m.HEAPF64.slice(at, at + m._panel_monte_carlo_count());
  const median = m._panel_monte_carlo_swr_median();
  const worst5 = m._panel_monte_carlo_swr_worst5();
  postMessage({text, swr, median, worst5}, [swr.buffer]);
};
