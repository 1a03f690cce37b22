// A static file server for the converter page, as a static host serves it: the precompressed copy
// the browser accepts (brotli, then gzip) with its Content-Encoding, the usual types (WebAssembly
// as application/wasm, which streaming compilation requires), and nothing computed per request.
//   node static-server.mjs SITE_DIR [PORT]    serves until stopped
//   import { startServer } from './static-server.mjs'    for the tests (port 0: any free port)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
    '.gz': 'application/gzip',
    '.xz': 'application/x-xz',
};

const encodings = [['br', '.br'], ['gzip', '.gz']];

async function isFile(path) {
    try {
        return (await stat(path)).isFile();
    } catch {
        return false;
    }
}

// The file under `root` that `urlPath` names, or null for anything outside it.
function fileFor(root, urlPath) {
    let path;
    try {
        path = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    if (path.endsWith('/'))
        path += 'index.html';
    const file = normalize(join(root, path));
    return file === root || file.startsWith(root + sep) ? file : null;
}

async function answer(root, request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    const file = fileFor(root, new URL(request.url, 'http://localhost').pathname);
    if (!file || !(await isFile(file))) {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
        return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    let body = null;
    const headers = {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Vary': 'Accept-Encoding',
        // The page and the worker are checked on every load; the service worker keeps the rest.
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
    };
    for (const [encoding, suffix] of encodings) {
        if (new RegExp(`\\b${encoding}\\b`).test(accepted) && (await isFile(file + suffix))) {
            body = await readFile(file + suffix);
            headers['Content-Encoding'] = encoding;
            break;
        }
    }
    body ??= await readFile(file);
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
}

// Serves `siteDir` on 127.0.0.1:`port`; resolves to the server once it listens.
export function startServer(siteDir, port = 0) {
    const root = resolve(siteDir);
    const server = createServer((request, response) => {
        answer(root, request, response).catch(() => {
            if (!response.headersSent)
                response.writeHead(500).end();
        });
    });
    return new Promise((resolveServer) => server.listen(port, '127.0.0.1', () => resolveServer(server)));
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [siteDir, port = '8080'] = process.argv.slice(2);
    const server = await startServer(siteDir, Number(port));
    console.log(`Serving ${resolve(siteDir)} at http://localhost:${server.address().port}/ (Ctrl+C stops)`);
}
