#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests, run on its own thread (the one thread
// the tests start). It serves a few fixed paths:
//   /ok       200, "hello", with X-Custom: yes and X-Seen: <the request's X-Test header>
//   /missing  404 with a body
//   /stall    reads the request and never answers
//   /echo     200 with the request body, byte for byte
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
        addr.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener, 16);
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        worker = std::thread([this] { Run(); });
    }
    ~LocalHttpServer() {
        stop = true;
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
        bool answered = false;
    };

    void Run() {
        // Bounded: a test that forgets the server still ends within a minute.
        for (int rounds = 0; !stop && rounds < 6000; ++rounds) {
            std::vector<pollfd> fds{{listener, POLLIN, 0}};
            for (auto& [fd, c] : clients) fds.push_back({fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 10) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                int fd = accept(listener, nullptr, nullptr);
                if (fd >= 0) clients[fd] = Client{};
            }
            for (size_t i = 1; i < fds.size(); ++i) {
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
        size_t length = size_t(std::atoi(HeaderValue(head, "content-length").c_str()));
        if (c.in.size() < headEnd + 4 + length) return;
        std::string body = c.in.substr(headEnd + 4, length);
        std::string path = head.substr(head.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        c.answered = true;
        {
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
            return;
        } else {
            response = Response("500 Internal Server Error", "", "unknown path");
        }
        send(fd, response.data(), response.size(), MSG_NOSIGNAL);
    }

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
