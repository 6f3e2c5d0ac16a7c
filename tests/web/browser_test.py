#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
"""The web page in a real browser: Debian's chromium, headless, driven by
chromedriver through selenium, against the site served on 127.0.0.1.

For a table of requests it types into the form as a user does, waits for the
result, and holds the page's command line, statistics block, declaration and
side view to what the Linux build gives for that command line, byte for byte;
then the downloads, a link that carries a request, refusals shown at their
fields with the last result kept, a long search's progress and its cancel,
the page at a phone's width, a screenshot whose side view is drawn, and the
site offline once loaded. It prints how long the first result and an update
took; with --bench, also the slowest search of the native tests.

Usage: browser_test.py --site build/wasm/web --vesk build/default/vesk
                       --work build/browser [--bench] [--readme-shot docs/browser.png]
"""
import argparse
import base64
import functools
import http.server
import os
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The page opens with the radii 2 and 3; every row starts from them.

# (what the row shows, what is typed or chosen, the switches it gives)
REQUESTS = [
    ('a plain piece', {}, ['/R2', '/R3']),
    ('a wanted length', {'length': '10'}, ['/R2', '/R3', '/L10']),
    ('a wanted angle, clipped', {'angle': '80', 'clipped': True}, ['/R2', '/R3', '/T80', '/C']),
    ('beta 0.5, a name that /N would read as /NS, no bounds',
     {'radius1': '-2', 'syntax': 'PB', 'name': 'shade', 'noBounds': True},
     ['/R-2', '/R3', '/PB', '/N', 'shade', '/NB']),
    ('3.x with A and B, no statistics', {'a': '1.5', 'b': '0.5', 'syntax': 'P3', 'noStats': True},
     ['/R2', '/R3', '/A1.5', '/B0.5', '/P3', '/NS']),
    ('a lattice', {'length': '10', 'rods': '12', 'diameter': '0.05', 'syntax': 'P3'},
     ['/R2', '/R3', '/L10', '/W12', '/D0.05', '/P3']),
    ('a hollow piece', {'radius1': '-2', 'wall': '0.2'}, ['/R-2', '/R3', '/S0.2']),
    ('a floored hollow piece in 3.x', {'radius1': '-2', 'wall': '0.2', 'floor': '0.5', 'syntax': 'P3'},
     ['/R-2', '/R3', '/S0.2', '/F0.5', '/P3']),
]
# (what the row shows, what is typed or chosen, the field whose message it is)
REFUSALS = [
    ('a character no radius has', {'radius2': '3x'}, 'radius2'),
    ('a lattice in the brace syntax', {'rods': '12'}, 'syntax'),
    ('a length and an angle', {'length': '10', 'angle': '80'}, 'angle'),
    ('a floor thicker than the piece is long', {'radius1': '-2', 'wall': '0.2', 'floor': '5'}, 'floor'),
]
# The slowest request of the native tests: nearly equal radii whose length
# search climbs through millions of raises of B. It takes well under a
# second here, so the cancel is tried with the page's processes slowed down
# about this many times, as on a slow machine.
LONG_SEARCH = {'radius2': '2.0000000001', 'length': '1000'}
SLOWED_DOWN = 20


def command_of(switches):
    """The command line the page shows: the files are named after the object."""
    name = switches[switches.index('/N') + 1] if '/N' in switches else 'hypercone'
    return shlex.join(['vesk', *switches, '/O%s.inc' % name, '/V%s.svg' % name])


def files_of(command):
    words = shlex.split(command)
    return [next(word[2:] for word in words if word.startswith(switch)) for switch in ('/O', '/V')]


class Native:
    """Runs the Linux build on a command line, in a folder of its own."""

    def __init__(self, vesk, work):
        self.vesk = os.path.abspath(vesk)
        self.work = work

    def run(self, command):
        folder = tempfile.mkdtemp(dir=self.work)
        done = subprocess.run([self.vesk, *shlex.split(command)[1:]], cwd=folder,
                              capture_output=True, timeout=120)
        files = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), 'rb') as file:
                files[name] = file.read()
        shutil.rmtree(folder)
        return done.returncode, done.stdout.decode(), files


def stats_block(console):
    """The console's statistics block: from "Stats:" to the farewell line."""
    begin = console.index('Stats:\n')
    return console[begin:console.rindex('Thank you for using Vesk!')]


class Site:
    """The site, served by python's static file server on 127.0.0.1."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = 'http://127.0.0.1:%d/' % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def chromium(downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get('VESK_CHROMIUM', shutil.which('chromium') or '/usr/bin/chromium')
    # Without the background services, chromium makes no connection of its
    # own, which a closed network refuses many at a time.
    for flag in ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--window-size=1280,1000', '--user-data-dir=' + tempfile.mkdtemp()]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')  # chromium will not start as root without it
    options.add_experimental_option('prefs', {'download.default_directory': downloads,
                                              'download.prompt_for_download': False})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver_path = os.environ.get('VESK_CHROMEDRIVER', shutil.which('chromedriver') or '/usr/bin/chromedriver')
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
    return driver


class SlowRenderers:
    """Slows the browser's page processes (the page and its workers) down
    about `times` times while it is entered: each is stopped and let go in
    turn, 50 ms a round, as a slow processor would run them. The browser's
    own throttling reaches the page's main thread only, not its workers."""

    def __init__(self, driver, times):
        self.root = driver.service.process.pid
        self.running = 0.05 / times
        self.stopped = 0.05 - self.running
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.cycle, daemon=True)

    def renderers(self):
        children = {}
        for entry in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/stat' % entry) as stat:
                    parent = int(stat.read().rsplit(')', 1)[1].split()[1])
                with open('/proc/%s/cmdline' % entry, 'rb') as cmdline:
                    renderer = b'--type=renderer' in cmdline.read()
            except (OSError, ValueError, IndexError):
                continue
            children.setdefault(parent, []).append((int(entry), renderer))
        found, todo = [], [self.root]
        while todo:
            for pid, renderer in children.get(todo.pop(), []):
                todo.append(pid)
                if renderer:
                    found.append(pid)
        return found

    def signal(self, pids, number):
        for pid in pids:
            try:
                os.kill(pid, number)
            except ProcessLookupError:
                pass

    def cycle(self):
        rounds = 0
        while not self.done.is_set():
            # The processes are looked for once a second: the look takes
            # longer than a round's running time.
            if rounds % 20 == 0:
                pids = self.renderers()
            rounds += 1
            self.signal(pids, signal.SIGSTOP)
            time.sleep(self.stopped)
            self.signal(pids, signal.SIGCONT)
            time.sleep(self.running)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exception):
        self.done.set()
        self.thread.join()
        self.signal(self.renderers(), signal.SIGCONT)


class Page:
    """The page in the browser, as a user works it."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self, fragment=''):
        # A new document each time, also when only the fragment changes.
        self.driver.get('about:blank')
        self.driver.get(self.url + 'index.html' + fragment)
        return self.settled()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js('return document.body.dataset.state')

    def settled(self, command=None, state=None, timeout=60):
        """Waits until a run has ended: with command, until its result is
        shown; with state, until the page is in it."""
        state = state or (command and 'done')
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            now, shown = self.js('return [document.body.dataset.state, document.body.dataset.shown]')
            if (now not in ('loading', 'running') and (command is None or shown == command) and
                    (state is None or now == state)):
                return now
            time.sleep(0.02)
        raise AssertionError('the page did not settle (%s): %s' % (command or state, self.state()))

    def type(self, field, text):
        element = self.driver.find_element(By.ID, field)
        element.send_keys(Keys.CONTROL, 'a')
        element.send_keys(text if text else Keys.DELETE)

    def fill(self, values):
        for field, value in values.items():
            if field == 'syntax':
                self.driver.find_element(By.CSS_SELECTOR, 'input[name=syntax][value="%s"]' % value).click()
            elif isinstance(value, bool):
                if self.driver.find_element(By.ID, field).is_selected() != value:
                    self.driver.find_element(By.ID, field).click()
            else:
                self.type(field, value)

    def text(self, element_id):
        return self.js('return document.getElementById(arguments[0]).textContent', element_id)

    def picture(self):
        """The bytes of the side view the page draws: its image's data: address."""
        source = self.js('return document.getElementById("picture").src')
        head, _, data = source.partition(',')
        check(head == 'data:image/svg+xml;base64', 'the side view is drawn from %r' % source[:60])
        return base64.b64decode(data, validate=True)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def check_result(page, native, command, what):
    """The page shows command, and its result as the Linux build gives it."""
    check(page.text('command') == command, '%s: the page shows %r' % (what, page.text('command')))
    return check_shown(page, native, command, what)


def check_shown(page, native, command, what):
    """The result on the page is command's, as the Linux build gives it."""
    check(page.js('return document.body.dataset.shown') == command, what + ': another result is shown')
    status, console, files = native.run(command)
    check(status == 0, '%s: the Linux build refused it' % what)
    check(page.text('stats') == stats_block(console), what + ': statistics differ')
    declaration, picture = files_of(command)
    check(page.text('declaration').encode() == files[declaration], what + ': declaration differs')
    check(page.picture() == files[picture], what + ': side view differs')
    return files


def check_requests(page, native):
    for what, values, switches in REQUESTS:
        page.open()
        page.fill(values)
        command = command_of(switches)
        check(page.settled(command) == 'done', what + ': ' + page.state())
        check_result(page, native, command, what)
    print('browser: %d requests give the Linux bytes' % len(REQUESTS))


def check_refusals(page, native):
    for what, values, field in REFUSALS:
        page.open()
        page.fill(values)
        page.settled(state='refused')
        refused = page.text('command')
        status, console, _ = native.run(refused)
        message = console.rstrip('\n').split('\n')[-1]
        check(status == 2, what + ': the Linux build took it')
        check(page.text(field + '-error') == message,
              '%s: %r at %s, the tool says %r' % (what, page.text(field + '-error'), field, message))
        check(page.js('return document.getElementById("result").classList.contains("stale")'),
              what + ': the last result is not marked out of date')
        # The last result stays, whichever of the keystrokes gave it.
        shown = page.js('return document.body.dataset.shown')
        check(shown != refused, what + ': the refused request is shown')
        check_shown(page, native, shown, what + ', the last result kept')
    print('browser: %d refusals shown at their fields, the last result kept' % len(REFUSALS))


def clipboard_after(page, button):
    page.driver.find_element(By.ID, button).click()
    time.sleep(0.2)
    return page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
        navigator.clipboard.readText().then(done, (error) => done('! ' + error));''')


def check_copy_and_download(page, native, downloads):
    switches = next(row[2] for row in REQUESTS if row[0] == 'a lattice')
    command = command_of(switches)
    page.open('#/' + '/'.join(s[1:] for s in switches))
    files = check_result(page, native, command, 'the lattice')
    page.driver.execute_cdp_cmd('Browser.grantPermissions', {
        'origin': page.url.rstrip('/'), 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
    check(clipboard_after(page, 'copy-command') == command, 'Copy gives another command line')
    check(clipboard_after(page, 'copy-declaration').encode() == files['hypercone.inc'],
          'Copy gives another declaration')
    for button, name in [('download-declaration', 'hypercone.inc'), ('download-picture', 'hypercone.svg')]:
        page.driver.find_element(By.ID, button).click()
        path = os.path.join(downloads, name)
        end = time.monotonic() + 20
        while not os.path.exists(path) and time.monotonic() < end:
            time.sleep(0.05)
        with open(path, 'rb') as file:
            check(file.read() == files[name], name + ': the download differs')
    print('browser: Copy and the downloads give the Linux bytes')


def check_links(page, native):
    check(page.open('#/R2/R3/L10/P3') == 'done', 'the plain link: ' + page.state())
    values = page.js('return ["radius1", "radius2", "length", "angle"].map((id) => document.getElementById(id).value)')
    check(values == ['2', '3', '10', ''], 'the plain link fills %s' % values)
    check(page.js('return document.querySelector("input[name=syntax][value=P3]").checked'), 'the link sets /P3')
    check_result(page, native, command_of(['/R2', '/R3', '/L10', '/P3']), 'the plain link')
    # The address the page writes for a request opens that request.
    what, values, switches = REQUESTS[3]
    page.open()
    page.fill(values)
    page.settled(command_of(switches))
    fragment = page.js('return location.hash')
    check(page.open(fragment) == 'done', 'the written link: ' + page.state())
    check_result(page, native, command_of(switches), 'the link ' + fragment)
    print('browser: links fill the form and show their result (%s)' % fragment)


def check_cancel(page):
    """A long search shows its progress line as it goes, more than one line
    before its cancel stops it."""
    page.open()
    with SlowRenderers(page.driver, SLOWED_DOWN):
        watch_cancel(page)
    # The very request that was cancelled, typed again, runs to its result.
    page.fill(LONG_SEARCH)
    command = command_of(['/R2', '/R' + LONG_SEARCH['radius2'], '/L' + LONG_SEARCH['length']])
    check(page.settled(command, timeout=30) == 'done', 'the cancelled request, typed again: ' + page.state())
    page.fill({'radius2': '3', 'length': ''})
    check(page.settled(command_of(['/R2', '/R3'])) == 'done', 'no run after cancel: ' + page.state())


def watch_cancel(page):
    """The long search's progress, seen twice, and its cancel."""
    page.fill(LONG_SEARCH)
    command = command_of(['/R2', '/R' + LONG_SEARCH['radius2'], '/L' + LONG_SEARCH['length']])
    started = time.monotonic()
    while page.text('command') != command and time.monotonic() < started + 10:
        time.sleep(0.01)
    seen = []  # (seconds after the request was typed, a line the page showed)
    while len({line for _, line in seen}) < 2 and time.monotonic() < started + 30:
        line, state = page.js('return [document.getElementById("progress-line").textContent, '
                              'document.body.dataset.state]')
        check(state == 'running', 'the search ended (%s) before its progress showed two lines: %s' % (state, seen))
        if line and (not seen or seen[-1][1] != line):
            seen.append((time.monotonic() - started, line))
        time.sleep(0.02)
    check(page.js('return !document.getElementById("progress").hidden'), 'no progress shown')
    lines = [line for _, line in seen]
    check(len(set(lines)) == 2, 'one progress line only in 30 s: %s' % lines)
    check(all(line.startswith('Seeking length = 1000.000000000000000 : ') for line in lines), 'progress %s' % lines)
    page.driver.find_element(By.ID, 'cancel').click()
    check(page.state() == 'cancelled', 'cancel left the page ' + page.state())
    check(page.js('return document.getElementById("progress").hidden'), 'the progress stays after cancel')
    time.sleep(1)
    check(page.state() == 'cancelled', 'a result came after cancel')
    print('browser: a long search shows its progress (%s), and cancel stops it'
          % ', then '.join('%s at %.1f s' % (line[-18:], at) for at, line in seen))


def shown_text(page, name):
    """The text the page's viewer shows once it has opened the site's file name."""
    end = time.monotonic() + 20
    while time.monotonic() < end:
        opened, title = page.js('return [document.getElementById("text-viewer").open, '
                                'document.getElementById("text-title").textContent]')
        if opened and title == name:
            return page.text('text-body')
        time.sleep(0.02)
    raise AssertionError('the page did not open %s' % name)


def check_notices(page, site):
    """The footer opens the site's own licence and notices, and the notices
    open each licence text they name, all as the site's files hold them."""
    def own(name):
        with open(os.path.join(site, name), encoding='utf-8') as file:
            return file.read()

    def from_footer(name):
        page.js('document.getElementById("text-viewer").close()')
        page.driver.find_element(By.CSS_SELECTOR, 'footer a[href="%s"]' % name).click()
        return shown_text(page, name)

    page.open()
    check(from_footer('LICENSE') == own('LICENSE'), 'the page shows another LICENSE')
    check(from_footer('THIRD-PARTY-NOTICES') == own('THIRD-PARTY-NOTICES'), 'the page shows other notices')
    texts = page.js('return [...new Set([...document.querySelectorAll("#text-body a")]'
                    '.map((a) => a.getAttribute("href")))]')
    check('licenses/LGPL-3.txt' in texts, 'the notices link to no LGPL text: %s' % texts)
    for name in texts:
        from_footer('THIRD-PARTY-NOTICES')
        page.driver.find_element(By.CSS_SELECTOR, '#text-body a[href="%s"]' % name).click()
        check(shown_text(page, name) == own(name), 'the page shows another ' + name)
    page.js('document.getElementById("text-viewer").close()')
    print('browser: the footer opens the site\'s LICENSE and notices, and the notices its %d licence texts'
          % len(texts))


def check_picture_drawn(page, screenshot):
    """The side view's area of a screenshot holds the drawn outline."""
    page.driver.save_screenshot(screenshot)
    with open(screenshot, 'rb') as file:
        png = base64.b64encode(file.read()).decode()
    script = '''const [png, done] = [arguments[0], arguments[arguments.length - 1]];
        const box = document.getElementById('picture').getBoundingClientRect();
        const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
        createImageBitmap(new Blob([bytes], { type: 'image/png' })).then((image) => {
          const scale = image.width / window.innerWidth;
          const canvas = new OffscreenCanvas(image.width, image.height);
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          const w = Math.floor(box.width * scale), h = Math.floor(Math.min(box.bottom, innerHeight) * scale - box.top * scale);
          const data = context.getImageData(box.left * scale, box.top * scale, w, h).data;
          let dark = 0;
          for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] < 150) dark++;
          done([dark, w * h]);
        });'''
    dark, area = page.driver.execute_async_script(script, png)
    check(area > 100000 and dark > 300, 'the side view is blank: %d dark pixels of %d' % (dark, area))
    print('browser: screenshot %s, its side view drawn (%d dark pixels)' % (screenshot, dark))


def check_phone(page, screenshot):
    page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                {'width': 390, 'height': 844, 'deviceScaleFactor': 2, 'mobile': True})
    try:
        check(page.open('#/R2/R3/L10') == 'done', 'phone: ' + page.state())
        width, wide, picture = page.js('''return [innerWidth, document.documentElement.scrollWidth,
            document.getElementById('picture').getBoundingClientRect().width]''')
        check(wide <= width, 'at a phone\'s width the page is %d px wide, the screen %d' % (wide, width))
        check(picture > width * 0.7, 'at a phone\'s width the side view is %d px wide' % picture)
        page.driver.save_screenshot(screenshot)
    finally:
        page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    print('browser: the page fits a phone\'s width (%d px)' % width)


def readme_shot(page, path):
    """The README's picture of the page: a typical request at a laptop's size."""
    page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                {'width': 1000, 'height': 700, 'deviceScaleFactor': 1, 'mobile': False})
    try:
        page.open('#/R2/R3/L10/P3')
        page.driver.save_screenshot(path)
    finally:
        page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    print('browser: the README\'s screenshot is %s' % path)


def check_own_host_only(page):
    entries = page.js('return performance.getEntriesByType("resource").map((e) => e.name)')
    others = [url for url in entries if not url.startswith(page.url)]
    check(not others, 'requests to other hosts: %s' % others)
    errors = [entry for entry in page.driver.get_log('browser') if entry['level'] == 'SEVERE']
    check(not errors, 'the browser reported errors: %s' % errors)


def check_offline(page, site, native):
    page.open()
    page.driver.set_script_timeout(20)
    page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(() => {
          if (navigator.serviceWorker.controller) done();
          else navigator.serviceWorker.addEventListener('controllerchange', () => done());
        });''')
    site.stop()
    check(page.open('#/R-2/R3/S0.3') == 'done', 'offline: ' + page.state())
    check_result(page, native, command_of(['/R-2', '/R3', '/S0.3']), 'offline')
    print('browser: with the server stopped, the page reloads and runs')


def updates(page, count=20):
    page.open()
    times = []
    for i in range(count):
        length = str(10 + i % 2)
        page.type('length', length)
        page.settled(command_of(['/R2', '/R3', '/L' + length]))
        times.append(page.js('return veskTimings.lastRun'))
    return times


def benchmark(page, cold_first):
    warm = [page.open() and page.js('return veskTimings.firstResult') for _ in range(5)]
    times = updates(page)
    print('benchmark: first result %.0f ms on a new profile, %.0f ms median of 5 later loads (goal 300 ms)'
          % (cold_first, statistics.median(warm)))
    print('benchmark: update for /R2 /R3 /L10 or /L11: median %.1f ms, slowest %.1f ms of %d (goal 16 ms)'
          % (statistics.median(times), max(times), len(times)))


def worst_search(page):
    page.open()
    page.fill(LONG_SEARCH)
    # The page is done with its opening request until the typing pauses, so
    # wait for the search's own result.
    page.settled(command_of(['/R2', '/R' + LONG_SEARCH['radius2'], '/L' + LONG_SEARCH['length']]), timeout=300)
    print('benchmark: %s: %.1f s' % (page.text('command'), page.js('return veskTimings.lastRun') / 1000))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--site', required=True)
    parser.add_argument('--vesk', required=True)
    parser.add_argument('--work', required=True)
    parser.add_argument('--bench', action='store_true', help='also time the slowest search')
    parser.add_argument('--readme-shot', metavar='PNG', help='also take the README\'s screenshot')
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    downloads = tempfile.mkdtemp(dir=args.work)
    native = Native(args.vesk, args.work)
    site = Site(args.site)
    driver = chromium(downloads)
    try:
        page = Page(driver, site.url)
        page.open()
        cold_first = page.js('return veskTimings.firstResult')
        check_requests(page, native)
        check_refusals(page, native)
        check_copy_and_download(page, native, downloads)
        check_links(page, native)
        check_cancel(page)
        check_notices(page, args.site)
        page.open('#/R2/R3/L10')
        check_picture_drawn(page, os.path.join(args.work, 'page.png'))
        check_phone(page, os.path.join(args.work, 'phone.png'))
        check_own_host_only(page)
        benchmark(page, cold_first)
        if args.bench:
            worst_search(page)
        if args.readme_shot:
            readme_shot(page, args.readme_shot)
        check_offline(page, site, native)
    finally:
        driver.quit()
        shutil.rmtree(downloads, ignore_errors=True)
    print('browser: all checks passed')


if __name__ == '__main__':
    try:
        main()
    except AssertionError as error:
        print('browser: FAILED: %s' % error, file=sys.stderr)
        sys.exit(1)
