#!/usr/bin/python3
"""The engine's client and worker in real browsers, as a page uses them: engine-client.js starts
the worker, which loads pellowind-engine.js and .wasm; every call of client-calls.json
(conversions, each error class, the separator rule, the widest texts) is made once, in order, and
its answer compared with the table's, all of them asked for before the first answer comes.
Chromium headless, and WebKitGTK's MiniBrowser (what iPhones run) under Xvfb, both through
Selenium; errors are caught in the WebAssembly, so this also shows that both engines run its
exceptions.
    client_browser_test.py ENGINE_DIR chromium|webkit
ENGINE_DIR holds pellowind-engine.js, pellowind-engine.wasm, engine-worker.js, engine-client.js.
"""
import functools
import http.server
import json
import pathlib
import shutil
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService

HERE = pathlib.Path(__file__).resolve().parent


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript'}

    def log_message(self, *args):
        pass


def serve(root):
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(name):
    if name == 'chromium':
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu'):
            options.add_argument(argument)
        return webdriver.Chrome(
            service=ChromeService(executable_path='/usr/bin/chromedriver'),
            options=options)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
    options.add_argument('--automation')
    return webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver', options=options)


def main():
    engine_dir, name = pathlib.Path(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory() as root:
        shutil.copytree(engine_dir, pathlib.Path(root, 'engine'))
        shutil.copy(HERE / 'client-check.html', root)
        shutil.copy(HERE / 'client-calls.json', root)
        server = serve(root)
        driver = browser(name)
        try:
            driver.get(f'http://127.0.0.1:{server.server_address[1]}/client-check.html')
            deadline = time.monotonic() + 60
            text = 'running'
            while text == 'running' and time.monotonic() < deadline:
                time.sleep(0.2)
                text = driver.find_element('id', 'result').text
        finally:
            driver.quit()
            server.shutdown()
    calls = json.loads((HERE / 'client-calls.json').read_text(encoding='utf-8'))
    if text.startswith('failed') or text == 'running':
        print(f'{name}: {text}')
        return 1
    got = json.loads(text)
    expected = {call['name']: call['answer'] for call in calls}
    answers = got['answers']
    wrong = [key for key in sorted(expected.keys() | answers.keys())
             if expected.get(key) != answers.get(key)]
    for key in wrong:
        print(f'{name}: {key}: expected {expected.get(key)!r}, got {answers.get(key)!r}')
    if not wrong:
        print(f'{name}: every answer as expected')
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
