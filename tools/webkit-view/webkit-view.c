/*
 * tessamark-webkit-view: the second rendering engine of the separate preview window.
 *
 * Usage: tessamark-webkit-view [--offline] WINDOW-ID
 *
 * Shows one WebKitGTK view inside the X11 window WINDOW-ID of the editor and is driven by lines
 * on standard input; it reports on standard output, one line per event. Commands:
 *   load ADDRESS        navigate (a local path or any address WebKit takes)
 *   reload | back | forward | stop
 *   resize WIDTH HEIGHT the host window's size in device pixels
 *   charset NAME        the character set of pages that declare none (the document's own)
 *   quit
 * Reports:
 *   ready XID           the view is up inside the host (XID: our own window)
 *   url ADDRESS         the address shown changed
 *   title TEXT          the page's title changed
 *   started | finished | failed TEXT
 *   back 0|1, forward 0|1   whether the history moves lead anywhere
 * The program ends when its input closes, on "quit", or when the host window goes away.
 */
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static WebKitWebView *view;
static GtkWidget *window;
static gboolean could_go_back = -1, could_go_forward = -1;

/* One report line; newlines inside a text would break the protocol. */
static void report(const char *kind, const char *text)
{
    GString *line = g_string_new(kind);
    if (text) {
        g_string_append_c(line, ' ');
        for (const char *c = text; *c; ++c)
            g_string_append_c(line, (*c == '\n' || *c == '\r') ? ' ' : *c);
    }
    g_string_append_c(line, '\n');
    fputs(line->str, stdout);
    fflush(stdout);
    g_string_free(line, TRUE);
}

static void report_history(void)
{
    const gboolean back = webkit_web_view_can_go_back(view);
    const gboolean forward = webkit_web_view_can_go_forward(view);
    if (back != could_go_back)
        report("back", back ? "1" : "0");
    if (forward != could_go_forward)
        report("forward", forward ? "1" : "0");
    could_go_back = back;
    could_go_forward = forward;
}

static void on_uri(GObject *object, GParamSpec *spec, gpointer data)
{
    (void)object, (void)spec, (void)data;
    const char *uri = webkit_web_view_get_uri(view);
    report("url", uri ? uri : "");
}

static void on_title(GObject *object, GParamSpec *spec, gpointer data)
{
    (void)object, (void)spec, (void)data;
    const char *title = webkit_web_view_get_title(view);
    report("title", title ? title : "");
}

static void on_load_changed(WebKitWebView *v, WebKitLoadEvent event, gpointer data)
{
    (void)v, (void)data;
    if (event == WEBKIT_LOAD_STARTED)
        report("started", NULL);
    else if (event == WEBKIT_LOAD_FINISHED)
        report("finished", NULL);
    report_history();
}

static gboolean on_load_failed(WebKitWebView *v, WebKitLoadEvent event, const char *uri, GError *error, gpointer data)
{
    (void)v, (void)event, (void)uri, (void)data;
    report("failed", error ? error->message : "");
    return FALSE;
}

/* A local path becomes a file: address; anything with a scheme is passed on as it is. */
static void load(const char *address)
{
    char *uri = NULL;
    if (address[0] == '/')
        uri = g_filename_to_uri(address, NULL, NULL);
    webkit_web_view_load_uri(view, uri ? uri : address);
    g_free(uri);
}

static void size_to(int width, int height)
{
    if (width < 1 || height < 1)
        return;
    gtk_window_resize(GTK_WINDOW(window), width, height);
    GdkWindow *gdk = gtk_widget_get_window(window);
    if (gdk)
        gdk_window_move_resize(gdk, 0, 0, width, height);
}

static void command(char *line)
{
    g_strchomp(line);
    char *argument = strchr(line, ' ');
    if (argument)
        *argument++ = '\0';
    if (strcmp(line, "load") == 0 && argument && *argument)
        load(argument);
    else if (strcmp(line, "reload") == 0)
        webkit_web_view_reload(view);
    else if (strcmp(line, "back") == 0)
        webkit_web_view_go_back(view);
    else if (strcmp(line, "forward") == 0)
        webkit_web_view_go_forward(view);
    else if (strcmp(line, "charset") == 0 && argument && *argument)
        webkit_settings_set_default_charset(webkit_web_view_get_settings(view), argument);
    else if (strcmp(line, "stop") == 0)
        webkit_web_view_stop_loading(view);
    else if (strcmp(line, "resize") == 0 && argument) {
        int width = 0, height = 0;
        if (sscanf(argument, "%d %d", &width, &height) == 2)
            size_to(width, height);
    } else if (strcmp(line, "quit") == 0)
        gtk_main_quit();
}

static gboolean on_input(GIOChannel *channel, GIOCondition condition, gpointer data)
{
    (void)data;
    if (condition & G_IO_IN) {
        char *line = NULL;
        gsize length = 0;
        const GIOStatus status = g_io_channel_read_line(channel, &line, &length, NULL, NULL);
        if (status == G_IO_STATUS_NORMAL && line) {
            command(line);
            g_free(line);
            return TRUE;
        }
        g_free(line);
        if (status == G_IO_STATUS_AGAIN)
            return TRUE;
    }
    /* The editor closed our input or went away. */
    gtk_main_quit();
    return FALSE;
}

int main(int argc, char *argv[])
{
    gboolean offline = FALSE;
    const char *id = NULL;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--offline") == 0)
            offline = TRUE;
        else
            id = argv[i];
    }
    char *end = NULL;
    const unsigned long host = id ? strtoul(id, &end, 0) : 0;
    if (!host || !end || *end) {
        fprintf(stderr, "usage: tessamark-webkit-view [--offline] WINDOW-ID\n");
        return 2;
    }

    /* The host window is an X11 window: the view must be one too, whatever the desktop runs. */
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "tessamark-webkit-view: no X11 display\n");
        return 3;
    }
    GdkDisplay *gdkDisplay = gdk_display_get_default();
    Display *display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
    XWindowAttributes hostAttributes;
    gdk_x11_display_error_trap_push(gdkDisplay);
    const Status found = XGetWindowAttributes(display, (Window)host, &hostAttributes);
    if (gdk_x11_display_error_trap_pop(gdkDisplay) || !found) {
        fprintf(stderr, "tessamark-webkit-view: no window %s\n", id);
        return 4;
    }

    if (offline) {
        /* Offline as the first engine is: nothing reaches the network, local files still load.
           Every network request goes to a proxy that refuses the connection. */
        WebKitNetworkProxySettings *proxy = webkit_network_proxy_settings_new("http://127.0.0.1:9", NULL);
        WebKitWebsiteDataManager *data = webkit_web_context_get_website_data_manager(webkit_web_context_get_default());
        webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
        webkit_network_proxy_settings_free(proxy);
    }

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), hostAttributes.width > 0 ? hostAttributes.width : 400,
                                hostAttributes.height > 0 ? hostAttributes.height : 300);
    view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    /* A window inside another program's window: drawing without GL is what works everywhere. */
    WebKitSettings *settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(view, "notify::uri", G_CALLBACK(on_uri), NULL);
    g_signal_connect(view, "notify::title", G_CALLBACK(on_title), NULL);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), NULL);
    g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), NULL);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

    /* Into the host before the window is ever mapped, so that no window manager takes it. */
    gtk_widget_realize(window);
    const Window own = gdk_x11_window_get_xid(gtk_widget_get_window(window));
    XReparentWindow(display, own, (Window)host, 0, 0);
    XSync(display, False);
    gtk_widget_show_all(window);
    size_to(hostAttributes.width, hostAttributes.height);

    GIOChannel *input = g_io_channel_unix_new(0);
    g_io_add_watch(input, G_IO_IN | G_IO_HUP | G_IO_ERR, on_input, NULL);

    char ready[32];
    snprintf(ready, sizeof ready, "0x%lx", (unsigned long)own);
    report("ready", ready);
    gtk_main();
    return 0;
}
