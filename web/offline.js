// The page as an installable app that works without its server: its manifest, and the service
// worker that keeps the site's files. Both need a page served over http(s): opened from a file,
// the browser allows neither, and the page works as it is.

export function offerInstallation() {
  if (!location.protocol.startsWith("http"))
    return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  navigator.serviceWorker?.register("service-worker.js");
}
