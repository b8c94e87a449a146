// The page's side of the game's network: requests go to the page's own
// origin (or ?service=URL), answers wait until the program collects them,
// and a failed or oversized fetch is an answer with status 0.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { makeNet, serviceBase } from '../../../runtime/backend/web/page/net.js';

// A fetch that answers from a table of path -> [status, body, headers].
function fakeFetch(table, seen) {
  return async (url, init) => {
    seen.push({ url, ...init });
    const answer = table[new URL(url).pathname];
    if (!answer) throw new TypeError('Failed to fetch');
    const [status, body, headers = {}] = answer;
    return { status, headers: { get: (n) => headers[n] ?? null }, text: async () => body };
  };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

describe('the service the page talks to', () => {
  test('its own origin, or an http(s) ?service=URL', () => {
    const cases = [
      ['', 'https://game.example'],
      ['?service=http://127.0.0.1:8081/', 'http://127.0.0.1:8081'],
      ['?service=https://api.example/base/', 'https://api.example/base'],
      ['?service=javascript:alert(1)', 'https://game.example'],
      ['?service=not%20an%20address', 'https://game.example'],
    ];
    for (const [search, base] of cases) assert.equal(serviceBase(search, 'https://game.example'), base, search);
  });
});

describe('requests and answers', () => {
  test('answers wait for the program in the order they came, with status, ETag and Retry-After', async () => {
    const seen = [];
    const net = makeNet('http://svc', fakeFetch({
      '/v1/save': [200, '[cloud]\nversion=3\n', { ETag: '"3"' }],
      '/v1/players': [429, '{"error":"slow down"}', { 'Retry-After': '30' }],
    }, seen));
    assert.equal(net.take(), '', 'nothing yet');
    net.send(1, 'GET', '/v1/save', '{"Authorization":"Bearer abc"}', '');
    net.send(2, 'POST', '/v1/players', '{}', '');
    net.send(3, 'GET', '/v1/nowhere', '{}', '');
    await settle();
    const answers = JSON.parse(net.take());
    assert.deepEqual(answers.map((a) => [a.id, a.status]).sort(), [[1, 200], [2, 429], [3, 0]]);
    const save = answers.find((a) => a.id === 1);
    assert.equal(save.etag, '"3"');
    assert.equal(save.body, '[cloud]\nversion=3\n');
    assert.equal(answers.find((a) => a.id === 2).retryAfter, 30);
    assert.equal(net.take(), '', 'each answer is collected once');
    assert.equal(seen[0].url, 'http://svc/v1/save');
    assert.equal(seen[0].headers.Authorization, 'Bearer abc');
    assert.equal(seen[0].cache, 'no-store');
    assert.equal(seen[0].credentials, 'omit');
    assert.equal(seen[0].body, undefined, 'a GET carries no body');
  });

  test('an answer larger than the game takes is no answer', async () => {
    const net = makeNet('http://svc', fakeFetch({ '/big': [200, 'x'.repeat((1 << 20) + 1)] }, []));
    net.send(7, 'GET', '/big', '{}', '');
    await settle();
    assert.deepEqual(JSON.parse(net.take()), [{ id: 7, status: 0 }]);
  });
});
