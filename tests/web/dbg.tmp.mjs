import * as phone from '/work/main/tests/web/phone.mjs';
const server = await phone.serve('/work/main/build-web');
const browser = await phone.launch();
const page = await phone.phonePage(await browser.createBrowserContext());
await page.evaluateOnNewDocument(() => {
  window.__lcp = [];
  new PerformanceObserver((l) => { for (const e of l.getEntries()) window.__lcp.push({ t: Math.round(e.startTime), size: e.size, el: e.element ? e.element.tagName + '#' + e.element.id + '.' + e.element.className : String(e.element), url: e.url, id: e.id }); }).observe({ type: 'largest-contentful-paint', buffered: true });
  new PerformanceObserver((l) => { for (const e of l.getEntries()) window.__lcp.push({ paint: e.name, t: Math.round(e.startTime) }); }).observe({ type: 'paint', buffered: true });
});
const cdp = await page.createCDPSession();
await cdp.send('Network.enable');
await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 562.5, downloadThroughput: 1638.4*0.9*128, uploadThroughput: 750*0.9*128 });
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await page.goto(server.url); await phone.firstFrame(page, 60000);
await new Promise(r => setTimeout(r, 4000));
console.log(await page.evaluate(() => JSON.stringify({ lcp: window.__lcp, ff: performance.getEntriesByName('nevoria:first-frame')[0].startTime, nav: performance.getEntriesByType('navigation').map(e=>[Math.round(e.responseStart),Math.round(e.responseEnd),Math.round(e.domInteractive),Math.round(e.domContentLoadedEventEnd)]), marks: performance.getEntriesByType('mark').map(m=>[m.name,Math.round(m.startTime)]), res: performance.getEntriesByType('resource').filter(e=>e.startTime<4000).map(e=>[e.name.replace(/.*\//,''), Math.round(e.startTime), Math.round(e.responseStart), Math.round(e.responseEnd), e.transferSize]) }, null, 1)));
await browser.close(); server.close?.(); process.exit(0);
