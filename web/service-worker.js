// Keeps every file of the site for use without the server: all of them are fetched into a cache
// named after this version when it installs, and served from there first. A new version has a
// new name, so its worker installs beside the old one, takes over at once and deletes the old
// cache; an open page shows the new version from its next load on.
//
// The worker answers only for the site's own files and its page (the folder itself and
// index.html, whatever the query): anything else of the same server, another page beside
// Labyrinth's or one that is missing, goes to the server as if there were no worker. And it
// hands out only what it checked: each file's SHA-256 is written in below when the site is
// built, and a response whose bytes differ (a download cut short, a cache changed behind the
// worker's back) is never kept, and is fetched again when found in the cache.

const Cache = "labyrinth-@PROJECT_VERSION@";
// Each file of the site, by its path below the worker's folder, with the hex SHA-256 of its bytes.
const SiteFiles = new Map(Object.entries({@SITE_FILE_HASHES_JS@}));
const Page = "index.html";

async function sha256(response) {
  const digest = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function isOwn(file, response) {
  return response !== undefined && response.ok && (await sha256(response)) === SiteFiles.get(file);
}

// Past the browser's own cache, so that a new version never keeps an old file.
const fromServer = (file) => fetch(new Request(file, { cache: "reload" }));

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(Cache)
    .then((cache) => Promise.all([...SiteFiles.keys()].map(async (file) => {
      const response = await fromServer(file);
      if (!(await isOwn(file, response)))
        throw new Error(`${file} is not the one this version was built with`);
      await cache.put(file, response);
    })))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("labyrinth-") && name !== Cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's file a request asks for, or null where it asks for anything else.
function siteFile(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return null;
  const path = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  if (request.mode === "navigate")
    return path === "" || path === Page ? Page : null;
  return url.search === "" && SiteFiles.has(path) ? path : null;
}

// The kept copy where it is still the site's own; else the server's, kept where it is.
async function answer(file, request) {
  const cache = await caches.open(Cache);
  const kept = await cache.match(file);
  if (await isOwn(file, kept))
    return kept;
  if (kept !== undefined)
    await cache.delete(file);
  const fetched = request.mode === "navigate" ? await fromServer(file) : await fetch(request);
  if (await isOwn(file, fetched))
    await cache.put(file, fetched.clone());
  return fetched;
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  const file = siteFile(event.request);
  if (file !== null)
    event.respondWith(answer(file, event.request));
});
