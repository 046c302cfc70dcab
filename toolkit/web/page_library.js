// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's page side: the window's elements, its canvases and the user's
// input, handed on to the program one activity at a time.
mergeInto(LibraryManager.library, {
  $DiplexerPage: {
    root: null,
    surface: null,
    controls: {},
    wake: null,       // resumes the program waiting for input
    firstField: null,
    fields: [],       // the editable fields, in creation order
    pressed: false,   // the button's event is handed on, its handling not yet told
    scale: 1,

    // Control kinds, as toolkit.h numbers them.
    kinds: ['label', 'sunken-label', 'field', 'read-only-field', 'button', 'canvas',
            'sunken-canvas'],

    // Wakes the program if it waits: an activity has been handed on.
    handOn: function() {
      var wake = DiplexerPage.wake;
      if (wake) {
        DiplexerPage.wake = null;
        wake();
      }
    },

    controlEvent: function(number) {
      var element = DiplexerPage.controls[number];
      if (element && element.tagName == 'BUTTON') DiplexerPage.pressed = true;
      _diplexer_web_control_event(number);
      DiplexerPage.handOn();
    },

    // Once the program has handled a press of the button and waits again,
    // the page hears of it: a 'diplexer-calculated' event on the document,
    // with the editable fields' texts as the program has just read them, in
    // a task of its own, so the window's texts need not wait for listeners.
    tellPress: function() {
      var page = DiplexerPage;
      if (!page.pressed) return;
      page.pressed = false;
      var texts = page.fields.map(function(field) { return field.value; });
      setTimeout(function() {
        document.dispatchEvent(new CustomEvent('diplexer-calculated', {detail: {fields: texts}}));
      }, 0);
    },

    // Window coordinates of a pointer event: the window may be scaled down
    // to fit a narrow screen.
    position: function(event) {
      var box = DiplexerPage.root.getBoundingClientRect();
      var scale = box.width / DiplexerPage.root.offsetWidth;
      return [Math.floor((event.clientX - box.left) / scale),
              Math.floor((event.clientY - box.top) / scale)];
    },

    // Activities as pointer_rules.h numbers them.
    pointer: function(activity, event, button, held) {
      var at = DiplexerPage.position(event);
      _diplexer_web_pointer(activity, at[0], at[1], button >>> 0, held >>> 0);
      DiplexerPage.handOn();
    },

    // The button bits of pointer_rules.h from a DOM button number.
    buttonBit: function(button) {
      return [1, 4, 2, 8, 16][button] || 0;
    },

    listen: function(root) {
      var page = DiplexerPage;
      var Move = 0, Press = 1, Release = 2, DoubleClick = 3, Wheel = 4, LeaveWindow = 5;
      var touching = false;
      root.addEventListener('mousedown', function(event) {
        // A click on a label, a canvas or the window's surface takes no focus.
        if (event.target.tagName != 'INPUT' && event.target.tagName != 'BUTTON') {
          event.preventDefault();
        }
        if (touching) return;
        // The second press of a double click is the double click.
        var activity = event.detail >= 2 && event.detail % 2 == 0 ? DoubleClick : Press;
        page.pointer(activity, event, page.buttonBit(event.button), event.buttons);
      });
      window.addEventListener('mouseup', function(event) {
        if (touching) return;
        page.pointer(Release, event, page.buttonBit(event.button), event.buttons);
      });
      // Every position the mouse passed, also those a browser coalesces
      // into one event a frame.
      window.addEventListener('pointermove', function(event) {
        if (event.pointerType != 'mouse' || touching) return;
        var moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
        if (moves.length == 0) moves = [event];
        for (var i = 0; i < moves.length; ++i) {
          page.pointer(Move, moves[i], 0, moves[i].buttons);
        }
      });
      root.addEventListener('mouseleave', function(event) {
        if (touching) return;
        page.pointer(LeaveWindow, event, 0, event.buttons);
      });
      root.addEventListener('wheel', function(event) {
        page.pointer(Wheel, event, 0, event.buttons);
      });
      // A finger is the left button: down, along, up. The page does not
      // scroll under it over a canvas (touch-action), and the mouse events
      // a browser makes of a tap are not taken twice.
      root.addEventListener('pointerdown', function(event) {
        if (event.pointerType != 'touch') return;
        touching = true;
        page.pointer(Move, event, 0, 0);
        page.pointer(Press, event, 1, 1);
      });
      root.addEventListener('pointermove', function(event) {
        if (event.pointerType != 'touch') return;
        page.pointer(Move, event, 0, 1);
      });
      var lift = function(event) {
        if (event.pointerType != 'touch') return;
        page.pointer(Release, event, 1, 0);
        page.pointer(LeaveWindow, event, 0, 0);
        setTimeout(function() { touching = false; }, 1000);
      };
      root.addEventListener('pointerup', lift);
      root.addEventListener('pointercancel', lift);
    },

    fitToScreen: function() {
      var page = DiplexerPage;
      var root = page.root;
      if (!root) return;
      var room = document.documentElement.clientWidth;
      page.scale = Math.min(1, room / root.offsetWidth);
      root.style.transform = page.scale < 1 ? 'scale(' + page.scale + ')' : '';
      root.parentNode.style.height = Math.ceil(root.offsetHeight * page.scale) + 'px';
    },
  },

  web_open_window__deps: ['$DiplexerPage'],
  web_open_window: function(width, height, title) {
    var page = DiplexerPage;
    var place = document.getElementById('diplexer') || document.body;
    var root = document.createElement('div');
    root.className = 'window';
    root.style.width = width + 'px';
    root.style.height = height + 'px';
    var surface = document.createElement('canvas');
    surface.className = 'surface';
    surface.width = width;
    surface.height = height;
    surface.setAttribute('aria-hidden', 'true');
    root.appendChild(surface);
    place.appendChild(root);
    document.title = UTF8ToString(title);
    page.root = root;
    page.surface = surface;
    page.controls = {};
    page.firstField = null;
    page.fields = [];
    page.listen(root);
    window.addEventListener('resize', page.fitToScreen);
    page.fitToScreen();
  },

  web_close_window__deps: ['$DiplexerPage'],
  web_close_window: function() {
    var page = DiplexerPage;
    if (page.root) {
      page.root.remove();
    }
    page.root = null;
    page.controls = {};
  },

  web_create_control__deps: ['$DiplexerPage'],
  web_create_control: function(number, kind, x, y, width, height, text, edge) {
    var page = DiplexerPage;
    var kindName = page.kinds[kind];
    var element;
    var content = UTF8ToString(text);
    if (kindName == 'field' || kindName == 'read-only-field') {
      element = document.createElement('input');
      element.type = 'text';
      element.value = content;
      element.readOnly = kindName == 'read-only-field';
      element.spellcheck = false;
      element.autocomplete = 'off';
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('inputmode', element.readOnly ? 'none' : 'decimal');
    } else if (kindName == 'button') {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = content;
      // Space presses the button; Enter, which a browser's button takes as a
      // click too, does not.
      var enterHeld = false;
      element.addEventListener('keydown', function(event) {
        enterHeld = event.key == 'Enter';
        if (enterHeld) event.preventDefault();
      });
      element.addEventListener('keyup', function(event) {
        if (event.key == 'Enter') enterHeld = false;
      });
      element.addEventListener('blur', function() { enterHeld = false; });
      element.addEventListener('click', function(event) {
        if (enterHeld && event.detail == 0) {
          event.preventDefault();
          return;
        }
        page.controlEvent(number);
      });
    } else if (kindName == 'canvas' || kindName == 'sunken-canvas') {
      element = document.createElement('canvas');
      element.width = width - 2 * edge;
      element.height = height - 2 * edge;
      element.setAttribute('role', 'img');
      element.addEventListener('contextmenu', function(event) { event.preventDefault(); });
      element.addEventListener('touchstart', function(event) { event.preventDefault(); },
                               {passive: false});
      var context = element.getContext('2d');
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, element.width, element.height);
    } else {
      element = document.createElement('div');
      element.textContent = content;
    }
    element.className = 'control ' + kindName;
    element.dataset.control = number;
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = (width - 2 * edge) + 'px';
    element.style.height = (height - 2 * edge) + 'px';
    page.root.appendChild(element);
    page.controls[number] = element;
    if (kindName == 'field') page.fields.push(element);
    if (kindName == 'field' && !page.firstField) {
      page.firstField = element;
      element.focus();
    }
  },

  web_set_pointer_shape__deps: ['$DiplexerPage'],
  web_set_pointer_shape: function(number, crosshair) {
    var element = DiplexerPage.controls[number];
    if (element) element.style.cursor = crosshair ? 'crosshair' : 'default';
  },

  web_set_accessible_text__deps: ['$DiplexerPage'],
  web_set_accessible_text: function(number, name, description) {
    var element = DiplexerPage.controls[number];
    if (!element) return;
    element.setAttribute('aria-label', UTF8ToString(name));
    var said = UTF8ToString(description);
    if (said) element.setAttribute('aria-description', said);
  },

  web_control_text__deps: ['$DiplexerPage', 'malloc'],
  web_control_text: function(number) {
    var element = DiplexerPage.controls[number];
    var text = !element ? '' : element.tagName == 'INPUT' ? element.value : element.textContent;
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  web_set_control_text__deps: ['$DiplexerPage'],
  web_set_control_text: function(number, text) {
    var element = DiplexerPage.controls[number];
    if (!element) return;
    var content = UTF8ToString(text);
    if (element.tagName == 'INPUT') {
      if (element.value !== content) element.value = content;
    } else if (element.textContent !== content) {
      element.textContent = content;
    }
  },

  web_show_image__deps: ['$DiplexerPage'],
  web_show_image: function(target, bytes, width, height) {
    var page = DiplexerPage;
    var canvas = target == 0 ? page.surface : page.controls[target];
    if (!canvas || width <= 0 || height <= 0) return;
    // The program's bytes, R, G, B, A, copied by putImageData.
    var view = new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(view, width, height), 0, 0);
  },

  // Tells the page which event the program took: for a test's record.
  web_event_taken: function(code, control, x) {
    if (Module['onEvent']) Module['onEvent'](code, control, x);
  },

  web_wait_for_input__deps: ['$DiplexerPage'],
  web_wait_for_input: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      DiplexerPage.wake = wakeUp;
      DiplexerPage.tellPress();
      if (Module['onWaiting']) Module['onWaiting']();
    });
  },
});
