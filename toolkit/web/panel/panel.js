// SPDX-License-Identifier: GPL-3.0-or-later
// The panel below the window: after each press of «РАСЧЕТ», the standard
// parts of the design the window computed and what they do, a Monte Carlo of
// their tolerance (in a worker), and the design's files. Every text and every
// byte comes from diplexer-cli's own library (diplexer-panel.wasm), which
// reads the window's four texts as diplexer-cli reads its arguments.
'use strict';
(function() {
  const $ = (id) => document.getElementById(id);
  const panel = $('panel');
  const series = ['E6', 'E12', 'E24', 'E48', 'E96', 'E192'];
  for (const select of [$('panel-capacitors'), $('panel-coils')]) {
    for (const name of series) select.add(new Option(name, name, name === 'E12', name === 'E12'));
  }
  panel.hidden = false;

  // The module, loaded at the first press.
  let module = null;
  function loadModule() {
    if (!module) {
      module = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'diplexer-panel.js';
        script.onload = () => DiplexerPanel().then(resolve, reject);
        script.onerror = reject;
        document.head.appendChild(script);
      }).catch((error) => {
        // Asked for again at the next press (the network may be back).
        module = null;
        throw error;
      });
    }
    return module;
  }
  const unloaded = () => {
    showLine('Модуль панели не загрузился (нет связи?): панель посчитает при следующем ' +
             'нажатии «РАСЧЕТ».');
    $('panel-table').hidden = true;
    panel.dataset.presses = Number(panel.dataset.presses || 0) + 1;
  };

  // diplexer-cli's message without its name.
  const reason = (message) => message.trim().replace(/^diplexer-cli: /, '');

  // diplexer-cli run on the words: {status, output (bytes), errors}.
  function run(m, words) {
    const status = m.ccall('panel_run', 'number', ['string'], [words.join('\n')]);
    const at = m._panel_output();
    return {
      status,
      output: m.HEAPU8.slice(at, at + m._panel_output_size()),
      errors: reason(m.UTF8ToString(m._panel_errors())),
    };
  }

  let fields = null;  // F, R, Qk, Qd as the window last read them
  const seriesWords = () => ['--series', $('panel-capacitors').value,
                             '--inductor-series', $('panel-coils').value];
  const designWords = () => ['--', ...fields];

  function showLine(text) {
    $('panel-line').textContent = text;
    $('panel-line').hidden = text === '';
  }
  function enable(on) {
    for (const id of ['panel-parts', 'panel-tolerance', 'panel-files']) $(id).disabled = !on;
    $('panel-parts').disabled = fields === null;
  }

  // The table of diplexer-cli parts for the design and the series chosen.
  async function update() {
    const m = await loadModule();
    $('panel-note').hidden = true;
    cancel('');
    const difference = m.ccall('panel_reading_difference', 'string', ['string'],
                               [fields.join('\n')]);
    let table = '';
    let line = difference;
    if (line === '') {
      const parts = run(m, ['parts', ...seriesWords(), ...designWords()]);
      if (parts.status === 0) {
        table = new TextDecoder().decode(parts.output);
      } else {
        line = 'diplexer-cli не считает этот расчёт: ' + parts.errors;
      }
    }
    showLine(line);
    $('panel-table').textContent = table;
    $('panel-table').hidden = table === '';
    enable(line === '');
    $('panel-spread').hidden = true;
    $('panel-histogram').hidden = true;
    panel.dataset.presses = Number(panel.dataset.presses || 0) + 1;
  }

  document.addEventListener('diplexer-calculated', (event) => {
    fields = event.detail.fields.slice(0, 4);
    update().catch(unloaded);
  });
  for (const select of [$('panel-capacitors'), $('panel-coils')]) {
    select.addEventListener('change', () => { if (fields) update().catch(unloaded); });
  }

  // Files: what diplexer-cli writes for the design, saved by the browser.
  const fileWords = {
    'diplexer.csv': ['response'],
    'diplexer.s3p': ['touchstone', '-o', '-'],
    'diplexer.s2p': ['touchstone', '--ports', '2', '-o', '-'],
    'diplexer.cir': ['spice'],
  };
  for (const button of $('panel-files').querySelectorAll('button')) {
    button.addEventListener('click', async () => {
      let m;
      try {
        m = await loadModule();
      } catch (error) {
        unloaded();
        return;
      }
      const name = button.dataset.file;
      const made = run(m, [...fileWords[name], ...designWords()]);
      if (made.status !== 0) {
        showLine('diplexer-cli не пишет ' + name + ': ' + made.errors);
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([made.output], {type: 'application/octet-stream'}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    });
  }

  // The Monte Carlo, in a worker running the same module in slices: the
  // page keeps answering, the progress shows, a cancel ends the worker.
  let worker = null;
  function cancel(said) {
    if (worker) {
      worker.terminate();
      worker = null;
      $('panel-state').textContent = said;
    }
    $('panel-run').disabled = false;
    $('panel-cancel').disabled = true;
  }
  $('panel-cancel').addEventListener('click', () => {
    cancel('Отменено.');
    $('panel-run').focus();
  });
  $('panel-run').addEventListener('click', () => {
    cancel('');
    $('panel-spread').hidden = true;
    $('panel-histogram').hidden = true;
    $('panel-progress').value = 0;
    $('panel-state').textContent = 'Считается…';
    $('panel-run').disabled = true;
    $('panel-cancel').disabled = false;
    $('panel-cancel').focus();
    worker = new Worker('panel-worker.js');
    worker.onmessage = (event) => {
      const reply = event.data;
      if ('done' in reply) {
        $('panel-progress').max = reply.trials;
        $('panel-progress').value = reply.done;
        panel.dataset.monteCarloDone = reply.done;
        return;
      }
      const finished = worker;
      worker = null;
      finished.terminate();
      cancel('');
      $('panel-run').focus();
      if ('error' in reply) {
        $('panel-state').textContent = 'diplexer-cli не принимает: ' + reason(reply.error);
        return;
      }
      $('panel-state').textContent = 'Готово.';
      $('panel-spread').textContent = reply.text;
      $('panel-spread').hidden = false;
      drawHistogram(reply.swr, reply.median, reply.worst5);
    };
    worker.postMessage({words: [...seriesWords(), '--tolerance', $('panel-percent').value,
                                '--trials', $('panel-trials').value, '--seed',
                                $('panel-seed').value, ...designWords()]});
  });

  // Enter in a field of the tolerance starts a run, as the button does (and
  // only that: the focus goes to the cancel button, which must not take the
  // same Enter).
  for (const id of ['panel-percent', 'panel-trials', 'panel-seed']) {
    $(id).addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      if (!$('panel-run').disabled) $('panel-run').click();
    });
  }

  // The SWR at F of the trials (in increasing order) in 40 bins from the
  // smallest to the 99th percentile, the rest in the last bin; the median
  // (black) and the worst 5 % (blue) marked where they lie in that range.
  async function drawHistogram(swr, median, worst5) {
    const m = await loadModule();
    const canvas = $('panel-histogram');
    const context = canvas.getContext('2d');
    const finite = swr.filter((value) => Number.isFinite(value));
    canvas.hidden = false;
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (finite.length === 0) return;
    const low = finite[0];
    const high = Math.max(finite[Math.floor(0.99 * (finite.length - 1))], low * (1 + 1e-6));
    const bins = new Array(40).fill(0);
    for (const value of swr) {
      const at = Number.isFinite(value) ? Math.floor((value - low) / (high - low) * bins.length) :
                                          bins.length;
      bins[Math.min(at, bins.length - 1)] += 1;
    }
    const most = Math.max(...bins);
    const left = 10, bottom = canvas.height - 24, width = canvas.width - 20, height = bottom - 44;
    context.fillStyle = '#df0000';
    bins.forEach((count, i) => {
      const h = Math.round(count / most * height);
      context.fillRect(left + Math.floor(i * width / bins.length), bottom - h,
                       Math.floor(width / bins.length) - 1, h);
    });
    context.fillStyle = '#000000';
    context.fillRect(left, bottom, width, 1);
    const marks = [[median, '#000000', 'медиана'], [worst5, '#0000c0', 'худшие 5 %']];
    context.font = '12px "Liberation Sans", sans-serif';
    context.textAlign = 'right';
    marks.forEach(([value, colour, name], i) => {
      context.fillStyle = colour;
      if (Number.isFinite(value) && value >= low && value <= high) {
        context.fillRect(left + Math.round((value - low) / (high - low) * (width - 2)), bottom - height,
                         2, height);
      }
      context.fillRect(left + width - 120, 14 + 16 * i, 16, 2);
      context.fillText(name, left + width - 4, 19 + 16 * i);
    });
    context.fillStyle = '#000000';
    const shown = (value) => m.ccall('panel_fixed', 'string', ['number', 'number'], [value, 5]);
    context.textAlign = 'left';
    context.fillText(shown(low), left, canvas.height - 8);
    context.textAlign = 'right';
    context.fillText(shown(high) + ' и выше', left + width, canvas.height - 8);
    context.textAlign = 'center';
    context.fillText('КСВ при F', left + width / 2, canvas.height - 8);
    canvas.setAttribute('aria-label', 'Гистограмма КСВ при F, от ' + shown(low) + ' до ' +
                                          shown(high) + ': ' + $('panel-spread').textContent);
  }
  panel.dataset.ready = 'yes';
})();
