// Keeps every file of the site for use without the server: all of them are fetched into a cache
// named after this version when it installs, and served from there first. A new version has a
// new name, so its worker installs beside the old one, takes over at once and deletes the old
// cache; an open page shows the new version from its next load on.

const Cache = "labyrinth-@PROJECT_VERSION@";
const SiteFiles = [@SITE_FILES_JS@];

self.addEventListener("install", (event) => {
  // Past the browser's own cache, so that a new version never keeps an old file.
  event.waitUntil(caches.open(Cache)
    .then((cache) => cache.addAll(SiteFiles.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("labyrinth-") && name !== Cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET")
    return;
  // Any address of the page (index.html?seed=5, the folder itself) is the one page.
  const page = request.mode === "navigate";
  event.respondWith(caches.open(Cache)
    .then((cache) => cache.match(page ? "index.html" : request, { ignoreSearch: page }))
    .then((kept) => kept ?? fetch(request)));
});
