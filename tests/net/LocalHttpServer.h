/*
 * Listens on a loopback port picked by the system and answers each connection once, from a worker
 * thread that starts in the constructor and is joined in the destructor. The worker polls the
 * listening socket and the open connections, collects the bytes of each connection until a whole
 * request is there, then chooses the answer by its path. The test thread shares only the stop flag
 * and the last request head with the running worker; the first is atomic and the second guarded by
 * a mutex. The other members are set before the thread starts or used again only after it has
 * ended.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests, run on its own thread (the one thread
// the tests start). It serves a few fixed paths:
//   /ok       200, "hello", with X-Custom: yes and X-Seen: <the request's X-Test header>
//   /missing  404 with a body
//   /stall    reads the request and never answers
//   /echo     200 with the request body, byte for byte
//   /bytes/N          200 with N bytes, their length declared
//   /chunked/N        200 with N bytes in one chunk, no length declared
//   /gzip/N           200 with N zero bytes gzip-compressed (a small declared length)
//   /date-then-stall  200 with a Date header and a declared body that never arrives
// It stops by itself when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <zlib.h>
#include <vector>

namespace nettest {

class LocalHttpServer {
public:
    LocalHttpServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so test runs side by side don't collide.
        // getsockname below reads back the number that Url needs.
        addr.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener, 16);
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Started last, since Run uses the listening socket at once. A client may connect even
        // before the thread runs: the connection waits in the listen queue.
        worker = std::thread([this] { Run(); });
    }
    ~LocalHttpServer() {
        stop = true;
        // Run sees the flag after at most one 10 ms poll when idle. The sockets are closed only
        // after the join, because until then the worker may be using them.
        worker.join();
        for (auto& [fd, c] : clients) close(fd);
        close(listener);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // The request line and headers of the last request answered.
    std::string LastRequestHead() const {
        std::lock_guard lock(headMutex);
        return lastHead;
    }

private:
    struct Client {
        std::string in;
        // Stays set for the life of the connection, so later bytes are read but never answered.
        bool answered = false;
    };

    void Run() {
        // Bounded: a test that forgets the server still ends within a minute.
        for (int rounds = 0; !stop && rounds < 6000; ++rounds) {
            // Rebuilt every round because connections come and go. Index 0 is the listener, so the
            // clients start at 1, and a connection accepted in this round is first read in the
            // next.
            std::vector<pollfd> fds{{listener, POLLIN, 0}};
            for (auto& [fd, c] : clients) fds.push_back({fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 10) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                int fd = accept(listener, nullptr, nullptr);
                if (fd >= 0) clients[fd] = Client{};
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                // Hang-ups and errors also go to recv, whose result of 0 or less removes the
                // connection. Left in the list, it would make every later poll return immediately.
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[4096];
                ssize_t n = recv(fds[i].fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    close(fds[i].fd);
                    clients.erase(fds[i].fd);
                    continue;
                }
                Client& c = clients[fds[i].fd];
                c.in.append(buffer, size_t(n));
                if (!c.answered) TryAnswer(fds[i].fd, c);
            }
        }
    }

    // The name must be passed in lower case. It is searched in a lower-cased copy, but the value
    // is cut from the original at the same offsets, so its case survives. The leading line break
    // in the key ties the match to the start of a header line. For the last header no line break
    // follows, and substr then runs to the end of the head.
    static std::string HeaderValue(const std::string& head, const std::string& name) {
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        std::string key = "\r\n" + name + ":";
        size_t at = lower.find(key);
        if (at == std::string::npos) return "";
        size_t start = at + key.size();
        size_t end = head.find("\r\n", start);
        std::string value = head.substr(start, end - start);
        value.erase(0, value.find_first_not_of(' '));
        return value;
    }

    void TryAnswer(int fd, Client& c) {
        size_t headEnd = c.in.find("\r\n\r\n");
        if (headEnd == std::string::npos) return;
        std::string head = c.in.substr(0, headEnd);
        // Without the header this is atoi("") = 0, so a GET is complete as soon as its blank line
        // is in. With a length of 20, the answer waits until 24 bytes follow headEnd: the 4 of the
        // blank line and the body.
        size_t length = size_t(std::atoi(HeaderValue(head, "content-length").c_str()));
        if (c.in.size() < headEnd + 4 + length) return;
        std::string body = c.in.substr(headEnd + 4, length);
        // "GET /ok HTTP/1.1" becomes "/ok" by cutting after the first blank and before the next.
        std::string path = head.substr(head.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        c.answered = true;
        {
            // Stored before the answer is sent, so a test that has its answer finds its own
            // request in LastRequestHead. Requests to /stall are recorded too.
            std::lock_guard lock(headMutex);
            lastHead = head;
        }
        std::string response;
        if (path == "/ok") {
            response = Response("200 OK", "X-Custom: yes\r\nX-Seen: " + HeaderValue(head, "x-test") + "\r\n", "hello");
        } else if (path == "/missing") {
            response = Response("404 Not Found", "", "not here");
        } else if (path == "/echo") {
            response = Response("200 OK", "", body);
        } else if (path == "/stall") {
            // The connection stays open, so the client sees silence and not a closed socket.
            return;
        } else if (path.rfind("/bytes/", 0) == 0) {
            response = Response("200 OK", "", std::string(Count(path), 'x'));
        } else if (path.rfind("/chunked/", 0) == 0) {
            const size_t n = Count(path);
            char size[32];
            // Chunk sizes are written in hexadecimal: 1000 bytes are announced as 3e8. The chunk
            // of size 0 marks the end of the body.
            std::snprintf(size, sizeof size, "%zx", n);
            response = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + std::string(size) + "\r\n" +
                       std::string(n, 'x') + "\r\n0\r\n\r\n";
        } else if (path.rfind("/gzip/", 0) == 0) {
            response = Response("200 OK", "Content-Encoding: gzip\r\n", Gzip(std::string(Count(path), '\0')));
        } else if (path == "/date-then-stall") {
            response = "HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 100000\r\n\r\nonly this";
        } else {
            response = Response("500 Internal Server Error", "", "unknown path");
        }
        // MSG_NOSIGNAL matters when the client has already hung up, for instance after a timeout:
        // the send then fails instead of raising SIGPIPE, which would end the whole test process.
        send(fd, response.data(), response.size(), MSG_NOSIGNAL);
    }

    static size_t Count(const std::string& path) { return size_t(std::strtoull(path.substr(path.rfind('/') + 1).c_str(), nullptr, 10)); }

    static std::string Gzip(const std::string& data) {
        z_stream z{};
        // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer in
        // place of its own.
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        // deflateBound gives the worst-case size for this stream, so a single deflate call with
        // Z_FINISH can complete. The string is cut to the bytes really written afterwards.
        std::string out(deflateBound(&z, uLong(data.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }

    // Every line in headers must bring its own line break; the one added after them ends the head,
    // also when headers is empty.
    static std::string Response(const std::string& status, const std::string& headers, const std::string& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + headers +
               "\r\n" + body;
    }

    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::map<int, Client> clients;
    mutable std::mutex headMutex;
    std::string lastHead;
    std::thread worker;
};

}  // namespace nettest
