// A static file server for the converter page, as a static host serves it: the precompressed copy
// the browser accepts (brotli, then gzip) with its Content-Encoding, the usual types (WebAssembly
// as application/wasm, which streaming compilation requires), and nothing computed per request.
// Every answer carries the headers a host should add: the page's own policy (read from its
// index.html, so that the workers, which the page's <meta> does not reach, have it too) with what
// only a header can say, and the rest of the security headers.
//   node static-server.mjs SITE_DIR [PORT] [PATH] [--report]    serves until stopped, the site at
//       the folder PATH of the host (/ unless told, else such as /tools/pellowind/); --report asks
//       browsers to report each breach of the policy, printed as a line "policy violation: …"
//   import { startServer } from './static-server.mjs'    for the tests (port 0: any free port;
//       options.base: PATH; options.onViolation(text) gets each report)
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

// Where browsers post their reports of a breach of the policy, when asked to.
const reportPath = '/.policy-violation';

// The policy of the site's index.html, with the directive a <meta> cannot carry.
export async function sitePolicy(root) {
    const page = await readFile(join(root, 'index.html'), 'utf8');
    const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(page);
    if (!meta)
        throw new Error(`${root}/index.html has no Content-Security-Policy`);
    return `${meta[1]}; frame-ancestors 'none'`;
}

function readBody(request) {
    return new Promise((resolveBody, reject) => {
        const chunks = [];
        request.on('data', (chunk) => chunks.push(chunk));
        request.on('end', () => resolveBody(Buffer.concat(chunks).toString('utf8')));
        request.on('error', reject);
    });
}

// One line for a report, whichever form the browser posts it in.
function describeReport(body) {
    try {
        const parsed = JSON.parse(body);
        const report = parsed['csp-report'] ?? parsed[0]?.body ?? parsed;
        const field = (...names) => names.map((name) => report[name]).find((value) => value) ?? '';
        return `${field('violated-directive', 'effectiveDirective')} blocked ` +
            `${field('blocked-uri', 'blockedURL')} in ${field('document-uri', 'documentURL')}` +
            ` ${field('source-file', 'sourceFile')}:${field('line-number', 'lineNumber')}`;
    } catch {
        return body;
    }
}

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

async function answer(root, site, request, response) {
    if (site.onViolation && request.method === 'POST' && request.url === reportPath) {
        site.onViolation(describeReport(await readBody(request)));
        response.writeHead(204).end();
        return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    const path = new URL(request.url, 'http://localhost').pathname;
    if (`${path}/` === site.base) {
        response.writeHead(301, { Location: site.base }).end();
        return;
    }
    const file = path.startsWith(site.base) ? fileFor(root, path.slice(site.base.length - 1)) : null;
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
        ...site.headers,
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
export async function startServer(siteDir, port = 0, { onViolation = null, base = '/' } = {}) {
    const root = resolve(siteDir);
    if (!base.startsWith('/') || !base.endsWith('/'))
        throw new Error(`the site's folder ${base} must start and end with /`);
    const policy = await sitePolicy(root);
    const site = {
        onViolation,
        base,
        headers: {
            'Content-Security-Policy': onViolation ? `${policy}; report-uri ${reportPath}` : policy,
            'X-Content-Type-Options': 'nosniff',
            'Referrer-Policy': 'no-referrer',
        },
    };
    const server = createServer((request, response) => {
        answer(root, site, request, response).catch(() => {
            if (!response.headersSent)
                response.writeHead(500).end();
        });
    });
    return new Promise((resolveServer) => server.listen(port, '127.0.0.1', () => resolveServer(server)));
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const args = process.argv.slice(2);
    const report = args.includes('--report');
    const [siteDir, port = '8080', base = '/'] = args.filter((arg) => arg !== '--report');
    const server = await startServer(siteDir, Number(port), {
        onViolation: report ? (text) => console.log(`policy violation: ${text}`) : null,
        base,
    });
    console.log(`Serving ${resolve(siteDir)} at http://localhost:${server.address().port}${base} (Ctrl+C stops)`);
}
