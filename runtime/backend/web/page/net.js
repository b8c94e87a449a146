// The game's network: the program hands each request for the online
// service here (web_http.cpp); fetch runs it while the game plays on, and
// the answers wait until the program collects them once a frame. The
// service is the page's own origin (/v1/…), or ?service=URL.

// An answer larger than this is dropped (status 0), as the desktop does.
const MAX_ANSWER = 1 << 20;

// The service's address: ?service=URL when it is an http(s) address, else
// this page's origin.
export function serviceBase(search = location.search, own = location.origin) {
  const asked = new URLSearchParams(search).get('service');
  if (asked) {
    try {
      const url = new URL(asked);
      if (url.protocol === 'http:' || url.protocol === 'https:') return url.href.replace(/\/+$/, '');
    } catch { /* not an address: the page's own origin */ }
  }
  return own;
}

export function makeNet(base = serviceBase(), fetcher = (...a) => fetch(...a)) {
  let answers = [];
  return {
    base,
    send(id, method, path, headersJson, body) {
      let headers = {};
      try { headers = JSON.parse(headersJson); } catch { /* none */ }
      const init = { method, headers, cache: 'no-store', credentials: 'omit' };
      if (method !== 'GET' && method !== 'HEAD' && body) init.body = body;
      const url = /^https?:\/\//.test(path) ? path : base + path;
      fetcher(url, init).then(async (r) => {
        const text = await r.text();
        answers.push(text.length > MAX_ANSWER ? { id, status: 0 } : {
          id, status: r.status, etag: r.headers.get('ETag') || '',
          retryAfter: Number(r.headers.get('Retry-After')) || 0, body: text,
        });
      }, () => answers.push({ id, status: 0 }));
    },
    // The answers since the last call, as JSON ('' when none).
    take() {
      if (answers.length === 0) return '';
      const out = JSON.stringify(answers);
      answers = [];
      return out;
    },
  };
}
