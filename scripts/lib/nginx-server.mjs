// Debian's nginx serving the built site with the configuration shipped for it
// (web/hosting/nginx.conf), run from a prefix of our own: our configuration, logs, temporary
// files and pid there, in the foreground; the package's own configuration and service are never
// touched.
//   node nginx-server.mjs SITE_DIR [PORT] [PATH]    serves until stopped, the site at the folder
//       PATH of the host (/ unless told, else such as /tools/pellowind/)
//   import { startNginx } from './nginx-server.mjs'    for the tests: { url, port, stop() }
import { spawn } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { connect, createServer } from 'node:net';
import { tmpdir, userInfo } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const shippedConf = resolve(here, '../../web/hosting/nginx.conf');
const brotliModule = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

// A port free on 127.0.0.1 now.
function freePort() {
    return new Promise((resolvePort, reject) => {
        const probe = createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolvePort(port));
        });
    });
}

function listening(port) {
    return new Promise((resolveTry) => {
        const connection = connect(port, '127.0.0.1');
        connection.on('connect', () => {
            connection.destroy();
            resolveTry(true);
        });
        connection.on('error', () => resolveTry(false));
    });
}

// The whole configuration of one server: the site's folder at `base`, the shipped file inside.
export function serverConf({ prefix, site, port, base }) {
    const location = base === '/'
        ? `location / {\n            root ${site};\n            include ${shippedConf};\n        }`
        : `location / {\n            return 404;\n        }\n` +
          `        location = ${base.slice(0, -1)} {\n            return 301 ${base};\n        }\n` +
          `        location ${base} {\n            alias ${site}/;\n            include ${shippedConf};\n        }`;
    // Started as root, nginx would run its workers as another user, who may not read the site.
    const user = process.getuid?.() === 0 ? `user ${userInfo().username};\n` : '';
    return `# Written by scripts/lib/nginx-server.mjs for one run; everything in ${prefix}.
${user}load_module ${brotliModule};
daemon off;
master_process on;
worker_processes 1;
pid ${prefix}/nginx.pid;
error_log ${prefix}/error.log warn;
events {
    worker_connections 256;
}
http {
    access_log ${prefix}/access.log;
    client_body_temp_path ${prefix}/temp/body;
    proxy_temp_path ${prefix}/temp/proxy;
    fastcgi_temp_path ${prefix}/temp/fastcgi;
    uwsgi_temp_path ${prefix}/temp/uwsgi;
    scgi_temp_path ${prefix}/temp/scgi;
    sendfile on;
    server_tokens off;
    server {
        listen 127.0.0.1:${port};
        server_name localhost;
        absolute_redirect off;
        ${location}
    }
}
`;
}

// Starts nginx on `port` (0: a free one) with `siteDir` at `base`; resolves once it answers.
export async function startNginx(siteDir, port = 0, { base = '/' } = {}) {
    if (!base.startsWith('/') || !base.endsWith('/'))
        throw new Error(`the site's folder ${base} must start and end with /`);
    const prefix = await mkdtemp(join(tmpdir(), 'pellowind-nginx-'));
    await mkdir(join(prefix, 'temp'));
    const chosen = port || await freePort();
    const conf = join(prefix, 'nginx.conf');
    await writeFile(conf, serverConf({ prefix, site: resolve(siteDir), port: chosen, base }));
    const nginx = spawn('/usr/sbin/nginx', ['-p', prefix, '-c', conf, '-e', join(prefix, 'error.log')],
        { stdio: ['ignore', 'inherit', 'inherit'] });
    let exited = null;
    const ended = new Promise((resolveEnd) => nginx.on('exit', (code, signal) => {
        exited = { code, signal };
        resolveEnd();
    }));
    for (let tries = 0; !(await listening(chosen)); ++tries) {
        if (exited || tries > 200) {
            nginx.kill();
            const log = await readFile(join(prefix, 'error.log'), 'utf8').catch(() => '');
            throw new Error(`nginx did not start (${JSON.stringify(exited)}): ${log}`);
        }
        await new Promise((wait) => setTimeout(wait, 25));
    }
    return {
        url: `http://localhost:${chosen}${base}`,
        port: chosen,
        prefix,
        // SIGQUIT: nginx ends its workers once they are done, then itself.
        stop: async () => {
            if (!exited) {
                nginx.kill('SIGQUIT');
                await ended;
            }
            await rm(prefix, { recursive: true, force: true });
        },
    };
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [siteDir, port = '8080', base = '/'] = process.argv.slice(2);
    const server = await startNginx(siteDir, Number(port), { base });
    console.log(`nginx serving ${resolve(siteDir)} at ${server.url} (Ctrl+C stops; files in ${server.prefix})`);
    for (const signal of ['SIGINT', 'SIGTERM'])
        process.on(signal, () => server.stop().then(() => process.exit(0)));
}
